/*
 * Writes the settings of a KX440 as an indented text. outputBody() first fills config_ from the
 * array, then goes through controllers, ports and host groups, and the functions below it write
 * their sections from config_ without asking the array again. The lunSecurity and lunManagement
 * flags decide which sections appear. The results of single writes are not looked at here, since
 * closing the file reports them.
 */
#include "files/host_access/config_export.h"

#include <algorithm>
#include <utility>

#include "convert/host_access/wwn_security.h"
#include "core/text.h"
#include "files/host_access/lu_list.h"

namespace qelm {
namespace {

using namespace config_format;

// Counted in characters, without the key and the indent.
constexpr size_t kFullLuList = 60;  // a line ends behind the item that passes this length

// A field that is full and has no NUL is quoted whole.
std::string quoted(std::span<const char> field) { return '"' + std::string{textOf(field)} + '"'; }

std::string namesOf(const auto& host) {
  return std::string{textOf(host.node_name)}.append(" ").append(textOf(host.port_name));
}

// The count comes from the array.
template <class Host>
std::span<const Host> registered(const Host (&hosts)[QELM_PORT_HOSTS], int count) {
  // A negative count gives an empty list, and one that is too large ends at the last element, so a
  // loop over the result stays inside `hosts`.
  return {hosts, static_cast<size_t>(std::clamp(count, 0, QELM_PORT_HOSTS))};
}

// An unknown mode shows as a number, which the import refuses rather than change the mode.
std::string connectionModeOf(int value) {
  // The search compares the value alone, and a value outside the table falls through to the
  // hexadecimal form: 16 would show as 0x00000010.
  const auto* mode = std::ranges::find(kConnectionModes, value, &ConnectionMode::value);
  if (mode != std::end(kConnectionModes)) return mode->word;
  return formatText("0x%08X", static_cast<uint32_t>(value));
}

}  // namespace

Result ConfigConstituteKX440::outputBody() {
  // Both reads come before the first line of the body, so when one fails the file holds the header
  // alone.
  if (Result rc = config_->readFeatures(unit())) return rc;
  if (Result rc = config_->readRecords(unit())) return rc;

  putHeading(0, kCommon);
  // Only a mode of exactly 1 shows as on. The comparison gives 0 or 1, which is the index into the
  // two words.
  putLine(0, kMappingMode, kOffOn[config_->luMapping.mapping_mode == 1]);
  for (int ctl = 0; ctl < config_->ctlCount; ++ctl) {
    putEmptyLine();
    putHeading(0, kController[ctl]);
    for (int port = 0; port < config_->portCount; ++port) outputPort({ctl, port});
  }
  putEmptyLine();
  return kSuccess;
}

void ConfigConstituteKX440::outputPort(HostPort at) {
  putHeading(1, kPort[at.port]);
  putHeading(2, kPortOptions);
  putSwitches(3, kPortSwitches, switchWordsOf(config_->portOption, at));
  putEmptyLine();

  putHeading(2, kGroupList);
  for (int group = 0; group < config_->groupsPerPort(); ++group) {
    const HostGroupId id{at.ctl, at.port, group};
    // Without LUN management hgList is not consulted, and each group that groupsPerPort() counts
    // is written. With it, groups not marked as valid are left out.
    if (!config_->lunManagement || id.in(config_->hgList).valid) outputHostGroup(id);
  }
  putHeading(2, kGroupListEnd);

  // These two are separate tests, so a port can get both sections, one of them or neither.
  if (config_->lunSecurity) outputFibreSecurity(at.in(config_->wwnInformation));
  if (config_->lunManagement) outputHGSecurity(at.in(config_->wwnHgInformation));
}

void ConfigConstituteKX440::outputHostGroup(HostGroupId id) {
  putHeading(3, kGroup);
  putLine(4, kGroupNumber, std::to_string(id.group));
  // The name comes from hgList, so the line appears only under the same flag that makes
  // outputPort() consult that list.
  if (config_->lunManagement) putLine(4, kGroupName, quoted(id.in(config_->hgList).hgname));
  putEmptyLine();
  outputHGOption(id.in(config_->hgOption));
  putEmptyLine();
  outputLuMapping(id.in(config_->luMapping));
  putHeading(3, kGroupEnd);
}

void ConfigConstituteKX440::outputHGOption(HGOptionInfo& options) {
  putHeading(3, kGroupOptions);
  putLine(4, kConnectionMode1, connectionModeOf(options.option));
  putHeading(4, kConnectionMode2);
  putSwitches(5, kGroupSwitches, switchWordsOf(options));
}

void ConfigConstituteKX440::outputLuMapping(const LuMappingHGInfo& mapping) {
  putHeading(4, kMapping);
  putHeading(6, kMappingColumns);
  // In mode 0 the headings stand without rows, so the section is present in either mode.
  if (config_->luMapping.mapping_mode == 0) return;
  for (int lun = 0; lun < QELM_HOST_LUNS; ++lun) {
    const int lu = mapping.lu[lun];
    // A row is written only for a LUN that has an LU behind it; the gaps in the numbering are the
    // unmapped ones.
    if (lu != QELM_NOT_MAPPED) file().printFormat("      %5d    %5d\n", lun, lu);
  }
}

void ConfigConstituteKX440::outputFibreSecurity(const WWNPortInfo& port) {
  putEmptyLine();
  putHeading(2, kFibreSecurity);
  // Any value but 0 counts as on here, unlike the mapping mode.
  putLine(3, kSecurity, kOffOn[port.lun_security != 0]);
  putLine(3, kCheckLevel, kCheckLevels[port.security_chk_lv != 0]);
  putHeading(2, kHostList);
  for (const WWNPermInfo& host : registered(port.permission, port.permission_count)) {
    putLine(3, kHostNames, namesOf(host));
    outputLunSecurity(host);
  }
  putHeading(2, kHostListEnd);
  putEmptyLine();
}

void ConfigConstituteKX440::outputLunSecurity(const WWNPermInfo& host) {
  std::string list;
  for (const std::string& item : luListItems(host.lun_security_bitmap)) {
    if (!list.empty()) list += ',';
    list += item;
    // The length is tested after an item is added, so no item is split and a line may pass the
    // limit: 58 characters, a comma and "12" make 61, and the line goes out. The exchange leaves
    // the list empty, so the next line begins without a comma.
    if (list.size() > kFullLuList) putLine(5, kLuList, std::exchange(list, {}));
  }
  // Writes the last, shorter line; a host without any items gets no line at all.
  if (!list.empty()) putLine(5, kLuList, list);
}

void ConfigConstituteKX440::outputHGSecurity(const WWNHGPortInfo& port) {
  putEmptyLine();
  putHeading(2, kLunManagement);
  putLine(3, kSecurity, kOffOn[port.security != 0]);
  putHeading(2, kHostList);
  for (const WWNHostInfo& host : registered(port.wwn, port.wwn_count)) {
    putLine(3, kHostNames, namesOf(host));
    putLine(4, kNickname, quoted(host.wname));
    // A host outside any group gets a word in place of the number, so its hg_number is not shown
    // as if it counted.
    putLine(4, kGroupNumber, hasGroup(host) ? std::to_string(host.hg_number) : kNoGroup);
  }
  putHeading(2, kHostListEnd);
  putEmptyLine();
}

void ConfigConstituteKX440::putHeading(int indent, const char* text) {
  // An empty text padded to the width `indent` yields the blanks; a width of 0 yields none.
  file().printFormat("%*s%s\n", indent, "", text);
}

void ConfigConstituteKX440::putLine(int indent, const char* key, const std::string& value) {
  file().printFormat("%*s%s = %s\n", indent, "", key, value.c_str());
}

void ConfigConstituteKX440::putSwitches(int indent, std::span<const Switch> switches,
                                        const SwitchWords& words) {
  for (const Switch& each : switches) {
    // A switch that the microcode is too old for is left out, not shown as off. The gate skips
    // mode flag and host interface, so only model and version matter.
    if (config_->micro.isAtLeast(each.since)) putLine(indent, each.key, kOffOn[each.isOn(words)]);
  }
}

}  // namespace qelm
