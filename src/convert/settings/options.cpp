#include "convert/settings/options.h"

#include <map>
#include <string>
#include <vector>

#include "convert/one_way.h"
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

ConverterPtr OptionConverter::create(OptionList options) {
  return makePageReader<ModeParam3E01>(kOptionPage, [options](const ModeParam3E01& page) {
    const NameTable table = createNameTable(page);
    for (int entry = 0; entry < ModeParam3E01::kEntries; ++entry) {
      Option& option = options[entry];
      option.code = static_cast<int>(page.getOptionCode(entry));
      if (page.getKXType() == kKX440) option.bundle = page.getBundleFlag(entry);
      option.open = page.getOpenFlag(entry);
      option.enable = page.getAvailable(entry);
      copyText(option.name, convertName(table, page.getName(entry)));
    }
  });
}

ConverterPtr OptionSwitchConverter::createWriter(int entry, int enable) {
  return makePageWriter<ModeParam3E01>(
      kOptionPage, [=](const ModeParam3E01& page) { page.setEnableMode(entry, enable); });
}

}  // namespace qelm
