/*
 * Reads a configuration list section by section into a HostConfiguration and, once all the
 * sections asked for have been accepted, writes that to the array. getConfigData drives it: it
 * learns the unit's features, fills in defaults, walks the file in a fixed order and calls
 * writeRecords last. The features decide which sections must be present, so a list from a unit
 * with other options is refused. Each import function takes its own heading and closing line from
 * the shared reader, which leaves the next function at its own start. The first fault ends the
 * import with the code of the section it was found in.
 */
#include "files/host_access/config_import.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "convert/host_access/host_groups.h"
#include "convert/host_access/wwn_security.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/words.h"
#include "files/host_access/lu_list.h"

namespace qelm {
namespace {

using namespace config_format;

// The match is exact, including case. Callers must test the optional itself before its value, as a
// valid "OFF" is a filled optional that holds false.
std::optional<bool> choiceOf(std::string_view word, const Choice& words) {
  if (word != words[0] && word != words[1]) return std::nullopt;
  return word == words[1];
}

const Switch* findSwitch(std::span<const Switch> switches, std::string_view key) {
  const auto found = std::ranges::find(switches, key, &Switch::key);
  return found == switches.end() ? nullptr : &*found;
}

std::string_view delspace(std::string_view text) {
  return trimTrailingBlanks(trimLeadingBlanks(text));
}

// Takes a line of two numbers, the host's LUN and the array's LU, and refuses any that would make
// the mapping ambiguous.
Result addMapping(LuMappingHGInfo& mapping, const Line& line, int maxLU) {
  const std::vector<std::string_view> words = wordsOf(line.name);
  if (words.size() != 2 || !line.value.empty()) return kConfigMapping;
  const std::optional<int> lun = numberBelow(QELM_HOST_LUNS, words[0]);
  const std::optional<int> lu = numberBelow(maxLU, words[1]);
  if (!lun || !lu) return kConfigMapping;
  // Within a group, a LUN has one LU and an LU has one LUN. After "0 5", both "0 6" and "1 5" are
  // refused.
  if (mapping.lu[*lun] != QELM_NOT_MAPPED || std::ranges::count(mapping.lu, *lu) != 0) {
    return kConfigMapping;
  }
  mapping.lu[*lun] = *lu;
  return kSuccess;
}

// The array refuses any other name too, but only when its old hosts are gone.
bool isWwn(std::string_view word) {
  // The length is checked as well, because a shorter hexadecimal number would parse too.
  return word.size() == kBlankWwn.size() && parseNumber<uint64_t>(word, 16);
}

bool isHostWwn(std::string_view word) {
  return isWwn(word) && WWNHGInformationConverter::NodePortCheck(word);
}

// Appends the host of a "NodeName/PortName" line to either list of a port.
template <class Host>
Result addHost(Host (&hosts)[QELM_PORT_HOSTS], int& count, const Line& line,
               bool (*isName)(std::string_view), Result malformed) {
  const std::vector<std::string_view> names = wordsOf(line.value);
  // A full list counts as malformed. The test also keeps the write below inside the array.
  if (line.name != kHostNames || count == QELM_PORT_HOSTS || names.size() != 2) return malformed;
  if (!isName(names[0])) return kInvalidNodeName;
  if (!isName(names[1])) return kInvalidPortName;
  // The case of the hexadecimal digits does not make two port names different. Node names may
  // repeat, since one node can have several ports.
  const auto isSame = [&](const Host& host) {
    return equalsIgnoringCase(host.port_name, names[1]);
  };
  if (std::any_of(hosts, hosts + count, isSame)) return kConfigPortNameTwice;

  // The count goes up only after all checks, so a refused line adds no host, and importHGSecurity
  // finds the new one at `wwn_count - 1`.
  Host& host = hosts[count++];
  copyText(host.node_name, names[0]);
  copyText(host.port_name, names[1]);
  return kSuccess;
}

// A long list takes several lines, which all belong to the last host.
Result grantLus(WWNPortInfo& port, const Line& line) {
  std::array<uint8_t, LuBitmap::extent> more{};
  // parseLunBitmap skips four characters, so the key and its equals sign are put back in front of
  // the list. A LUN line before the first host has nobody to belong to and is refused.
  if (port.permission_count == 0 || parseLunBitmap(more, line.name + '=' + line.value)) {
    return kConfigFibreSecurity;
  }
  const LuBitmap granted = port.permission[port.permission_count - 1].lun_security_bitmap;
  // The parser replaces a bitmap, hence the detour through `more`. "LUN=0-3" gives 0xF0 in the
  // first byte, and a following "LUN=5" adds 0x04 to make 0xF4.
  std::ranges::transform(granted, more, granted.begin(), std::bit_or<uint8_t>{});
  return kSuccess;
}

}  // namespace

Outcome<std::string> ConfigFileImportKX440::takeValue(const char* key, Result mismatch) {
  const Outcome<Line> line = reader_.take();
  if (!line) return line.error();
  if (line->name != key) return mismatch;
  return line->value;
}

// `target` is assigned only when key and word both fit, and then becomes 0 or 1.
Result ConfigFileImportKX440::takeChoice(const char* key, const Choice& words, auto& target,
                                         Result mismatch) {
  const Outcome<std::string> value = takeValue(key, mismatch);
  if (!value) return value.error();
  const std::optional<bool> choice = choiceOf(*value, words);
  if (!choice) return mismatch;
  target = *choice;
  return kSuccess;
}

// A missing end line does not loop forever: take() fails behind the last line and its error is
// returned. A code other than kSuccess from `use` stops the reading at that line.
Result ConfigFileImportKX440::forEachLineUntil(const char* end, auto use) {
  while (!reader_.takeIf(end)) {
    const Outcome<Line> line = reader_.take();
    if (!line) return line.error();
    if (Result rc = use(*line)) return rc;
  }
  return kSuccess;
}

Result ConfigFileImportKX440::getConfigData(Unit& unit, const char* path) {
  maxLU_ = unit.getMaxLU();
  // grantLus reaches parseLunBitmap, which takes its limit from this per-thread setting, so it
  // must be set before the file is read.
  setg_maxLU(maxLU_);
  initializeStruct();
  // This sets the controller and port counts, the microcode and the two option flags, all of which
  // steer the reading below.
  if (Result rc = config_->readFeatures(unit)) return rc;
  // Port options that the file leaves out keep their values.
  if (Result rc = unit.modeSense(*PortOptionConverter::create(config_->portOption))) return rc;

  if (Result rc = reader_.open(path)) return rc;
  if (!reader_.takeHeader(kTitle, kKX440)) return kImportHeading;
  if (Result rc = importStructData()) return rc;
  // Until here the array has only been read. Group options were not fetched from it, so a group
  // switch that the file leaves out is written as off.
  return config_->writeRecords(unit);
}

// make_unique has zeroed the configuration, but 0 is a valid LU number, so unused mappings need
// their own mark. Unused permission entries get blank names for the same reason of being told
// apart from used ones.
void ConfigFileImportKX440::initializeStruct() {
  for (const HostGroupId id : kHostGroups) {
    std::ranges::fill(id.in(config_->luMapping).lu, QELM_NOT_MAPPED);
  }
  for (const HostPort port : kHostPorts) {
    for (WWNPermInfo& unused : port.in(config_->wwnInformation).permission) {
      copyText(unused.node_name, kBlankWwn);
      copyText(unused.port_name, kBlankWwn);
    }
  }
}

// Whatever follows the last port is not read.
Result ConfigFileImportKX440::importStructData() {
  // The flag follows the array's option, not anything in the file.
  if (config_->lunManagement) config_->hgList.lun_manage = 1;
  if (Result rc = importCommonInfo()) return rc;
  for (int ctl = 0; ctl < config_->ctlCount; ++ctl) {
    if (Result rc = reader_.expect(kController[ctl], kConfigController)) return rc;
    for (int port = 0; port < config_->portCount; ++port) {
      if (Result rc = importPort({ctl, port})) return rc;
    }
  }
  return kSuccess;
}

// It has to run before the ports, as importLuMapping looks at `mapping_mode` to decide whether
// mapping lines count.
Result ConfigFileImportKX440::importCommonInfo() {
  if (Result rc = reader_.expect(kCommon, kConfigCommon)) return rc;
  const Outcome<std::string> value = takeValue(kMappingMode, kConfigCommon);
  if (!value) return value.error();
  const std::optional<bool> on = choiceOf(*value, kOffOn);
  if (!on) return kConfigMappingMode;
  config_->luMapping.mapping_mode = *on;
  config_->luMapping.ctrl_flag = *on;
  return kSuccess;
}

Result ConfigFileImportKX440::importPort(HostPort at) {
  if (Result rc = reader_.expect(kPort[at.port], kConfigPort)) return rc;
  if (Result rc = importPortOption(at)) return rc;
  if (Result rc = importHostGroups(at)) return rc;
  // The two security sections exist in the file only with their options. If one is there without
  // its option, the next expect() meets the wrong heading and fails.
  if (config_->lunSecurity) {
    if (Result rc = importFibreSecurity(at.in(config_->wwnInformation))) return rc;
  }
  return config_->lunManagement ? importHGSecurity(at) : kSuccess;
}

Result ConfigFileImportKX440::importPortOption(HostPort at) {
  if (Result rc = reader_.expect(kPortOptions, kConfigPortOption)) return rc;
  return forEachLineUntil(kGroupList, [&](const Line& line) {
    const Switch* option = findSwitch(kPortSwitches, line.name);
    if (!option) return kConfigPortOption;
    // A known switch that the microcode lacks gets its own code, apart from that for an unknown
    // key.
    if (!config_->micro.isAtLeast(option->since)) return kConfigNewerPortOption;
    const std::optional<bool> on = choiceOf(line.value, kOffOn);
    if (!on) return kConfigPortOption;
    option->set(switchWordsOf(config_->portOption, at), *on);
    return kSuccess;
  });
}

Result ConfigFileImportKX440::importHostGroups(HostPort at) {
  // With all groups read the loop ends by count, and a surplus group then fails at the expect()
  // below. Each importHostGroup has already taken its own end line.
  for (int read = 0; read < config_->groupsPerPort() && !reader_.nextIs(kGroupListEnd); ++read) {
    if (Result rc = importHostGroup(at)) return rc;
  }
  // Groups may come in any order, so the presence of group 0 can be judged only after the loop.
  if (!at.in(config_->hgList).hg[0].valid) return kConfigNoGroup0;
  return reader_.expect(kGroupListEnd, kConfigGroup);
}

Result ConfigFileImportKX440::importHostGroup(HostPort at) {
  if (Result rc = reader_.expect(kGroup, kConfigGroup)) return rc;
  const Outcome<std::string> value = takeValue(kGroupNumber, kConfigGroup);
  if (!value) return value.error();
  // Without LUN management groupsPerPort() is 1, which leaves 0 as the one valid number.
  const std::optional<int> number = numberBelow(config_->groupsPerPort(), *value);
  if (!number) return kConfigGroupNumber;

  const HostGroupId id{at.ctl, at.port, *number};
  HGInfo& group = id.in(config_->hgList);
  if (group.valid) return kConfigGroupTwice;
  // The mark is set with LUN management off too, since the checks for a repeated group and for
  // group 0 rely on it. importMembership uses it later to see whether a host's group exists.
  group.valid = 1;
  if (config_->lunManagement) {
    if (Result rc = importHGName(at.in(config_->hgList), group)) return rc;
  }
  if (Result rc = importHGOption1(id.in(config_->hgOption))) return rc;
  if (Result rc = importHGOption2(id.in(config_->hgOption))) return rc;
  return importLuMapping(id.in(config_->luMapping));
}

Result ConfigFileImportKX440::importHGName(const HGPortInfo& port, HGInfo& group) {
  const Outcome<std::string> value = takeValue(kGroupName, kConfigGroup);
  if (!value) return value.error();
  const std::string_view name = delspace(*value);
  if (Result rc = HostGroupConverter::checkHGName(name)) return rc;
  // The group itself is among `port.hg`, so the comparison must come before the name is copied, or
  // it would find itself.
  if (std::ranges::any_of(port.hg, [&](const HGInfo& other) { return other.hgname == name; })) {
    return kConfigGroupNameTwice;
  }
  copyText(group.hgname, name);
  return kSuccess;
}

Result ConfigFileImportKX440::importHGOption1(HGOptionInfo& options) {
  if (Result rc = reader_.expect(kGroupOptions, kConfigGroupOption)) return rc;
  const Outcome<std::string> word = takeValue(kConnectionMode1, kConfigGroupOption);
  if (!word) return word.error();
  // A word outside the table is refused; there is no default mode.
  const auto* mode = std::ranges::find(kConnectionModes, *word, &ConnectionMode::word);
  if (mode == std::end(kConnectionModes)) return kConfigGroupOption;
  options.option = mode->value;
  return kSuccess;
}

// Unlike a port's option, one that is named twice is on when either line says so.
Result ConfigFileImportKX440::importHGOption2(HGOptionInfo& options) {
  if (Result rc = reader_.expect(kConnectionMode2, kConfigGroupOption)) return rc;
  return forEachLineUntil(kMapping, [&](const Line& line) {
    const Switch* option = findSwitch(kGroupSwitches, line.name);
    const std::optional<bool> on = choiceOf(line.value, kOffOn);
    if (!option || !on || !config_->micro.isAtLeast(option->since)) return kConfigGroupOption;
    // An OFF line is checked but changes nothing, as the options start out zeroed.
    if (*on) option->set(switchWordsOf(options), true);
    return kSuccess;
  });
}

Result ConfigFileImportKX440::importLuMapping(LuMappingHGInfo& mapping) {
  if (Result rc = reader_.expect(kMappingColumnsAsRead, kConfigMapping)) return rc;
  return forEachLineUntil(kGroupEnd, [&](const Line& line) {
    // With mapping mode off the lines are passed over unchecked, and the group's LUNs stay
    // QELM_NOT_MAPPED.
    if (config_->luMapping.mapping_mode) return addMapping(mapping, line, maxLU_);
    // Behind a lost end line the next group would be skipped too, and so vanish from the array.
    return line.name == kGroup ? kConfigMapping : kSuccess;
  });
}

Result ConfigFileImportKX440::importFibreSecurity(WWNPortInfo& port) {
  constexpr Result kMismatch = kConfigFibreSecurity;
  if (Result rc = reader_.expect(kFibreSecurity, kMismatch)) return rc;
  if (Result rc = takeChoice(kSecurity, kOffOn, port.lun_security, kMismatch)) return rc;
  if (Result rc = takeChoice(kCheckLevel, kCheckLevels, port.security_chk_lv, kMismatch)) return rc;
  if (Result rc = reader_.expect(kHostList, kMismatch)) return rc;
  return forEachLineUntil(kHostListEnd, [&](const Line& line) {
    // LUN lines follow the host they belong to, so the same loop takes both kinds and tells them
    // apart by the key.
    if (line.name == kLuList) return grantLus(port, line);
    return addHost(port.permission, port.permission_count, line, isWwn, kMismatch);
  });
}

Result ConfigFileImportKX440::importHGSecurity(HostPort at) {
  constexpr Result kMismatch = kConfigLunManagement;
  WWNHGPortInfo& port = at.in(config_->wwnHgInformation);
  if (Result rc = reader_.expect(kLunManagement, kMismatch)) return rc;
  if (Result rc = takeChoice(kSecurity, kOffOn, port.security, kMismatch)) return rc;
  if (Result rc = reader_.expect(kHostList, kMismatch)) return rc;
  // A host takes three lines: its names, its nickname and its group. The loop hands over the
  // first, and the two calls below read the others from the reader themselves.
  return forEachLineUntil(kHostListEnd, [&](const Line& line) {
    if (Result rc = addHost(port.wwn, port.wwn_count, line, isHostWwn, kMismatch)) return rc;
    WWNHostInfo& host = port.wwn[port.wwn_count - 1];
    if (Result rc = importNickname(port, host)) return rc;
    return importMembership(at.in(config_->hgList), host);
  });
}

Result ConfigFileImportKX440::importNickname(const WWNHGPortInfo& port, WWNHostInfo& host) {
  const Outcome<std::string> value = takeValue(kNickname, kConfigLunManagement);
  if (!value) return value.error();
  const std::string_view name = delspace(*value);
  if (Result rc = WWNHGInformationConverter::WWNNameCheck(name)) return rc;
  const auto isSame = [&](const WWNHostInfo& other) { return other.wname == name; };
  // Hosts without a nickname may be many, so empty names are not compared. The host is already in
  // `port.wwn`, which is why the copy comes after the search.
  if (!name.empty() && std::ranges::any_of(port.wwn, isSame)) return kConfigNicknameTwice;
  copyText(host.wname, name);
  return kSuccess;
}

Result ConfigFileImportKX440::importMembership(const HGPortInfo& groups, WWNHostInfo& host) {
  const Outcome<std::string> value = takeValue(kGroupNumber, kConfigLunManagement);
  if (!value) return value.error();
  if (*value == kNoGroup) {
    host.hostflag = QELM_HOST_UNASSIGNED;
    return kSuccess;
  }
  const std::optional<int> number = numberBelow(QELM_HOST_GROUPS, *value);
  if (!number) return kConfigGroupNumber;
  // importPort reads the groups before this section, so `valid` is final here for this port.
  if (!groups.hg[*number].valid) return kNoSuchHostGroup;
  host.hostflag = QELM_HOST_ASSIGNED;
  host.hg_number = *number;
  return kSuccess;
}

}  // namespace qelm
