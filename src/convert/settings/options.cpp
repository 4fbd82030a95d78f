#include "convert/settings/options.h"

#include <map>
#include <string>
#include <vector>

#include "core/modify_info.h"
#include "pages/settings/options.h"

namespace qelm {
namespace {

static_assert(ModeParam3E01::kEntries == QELM_MAX_OPTIONS);

constexpr size_t kNameSize = sizeof(Option::name);

std::string keyOf(const std::string& name) { return name.substr(0, name.find(' ')); }

struct NameTable {
  std::vector<std::string> keys;  // in the order of the entries
  std::map<std::string, std::string> labels;
};

NameTable createNameTable(const ModeParam3E01& page) {
  std::vector<std::string> keys;
  for (int entry = 0; entry < ModeParam3E01::kEntries; ++entry) {
    if (const std::string key = keyOf(page.getName(entry)); !key.empty()) keys.push_back(key);
  }
  return {keys, ModifyInfoConverter::getLabels(keys, kNameSize)};
}

// A name's own label; else that of the first labelled key that begins with it; else the name.
std::string labelOf(const NameTable& table, const std::string& name) {
  if (name.empty()) return name;
  if (table.labels.contains(name)) return table.labels.at(name);
  for (const std::string& key : table.keys) {
    if (key.starts_with(name) && table.labels.contains(key)) return table.labels.at(key);
  }
  return name;
}

std::string convertName(const NameTable& table, const std::string& name) {
  if (name.empty()) return name;
  std::string shown = labelOf(table, keyOf(name));
  shown.resize(kNameSize - 1, ' ');
  return shown;
}

}  // namespace

Result OptionConverter::paramToStruct(const ModeParam& page) {
  const ModeParam3E01 layout{page};
  const NameTable table = createNameTable(layout);
  for (int entry = 0; entry < ModeParam3E01::kEntries; ++entry) {
    Option& option = options_[entry];
    option.code = static_cast<int>(layout.getOptionCode(entry));
    if (layout.getKXType() == kKX440) option.bundle = layout.getBundleFlag(entry);
    option.open = layout.getOpenFlag(entry);
    option.enable = layout.getAvailable(entry);
    copyText(option.name, convertName(table, layout.getName(entry)));
  }
  return kSuccess;
}

Result OptionSwitchConverter::structToParam(ModeParam& page) {
  ModeParam3E01{page}.setEnableMode(entry_, enable_);
  return kSuccess;
}

}  // namespace qelm
