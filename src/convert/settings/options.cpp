#include "convert/settings/options.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/file_parser.h"
#include "core/installation.h"
#include "core/modify_info.h"
#include "pages/settings/options.h"

namespace qelm {
namespace {

static_assert(ModeParam3E01::kEntries == QELM_MAX_OPTIONS);

constexpr size_t kNameSize = sizeof(Option::name);

struct Label {
  std::string key;
  std::string text;
};
using NameTable = std::vector<Label>;

std::string keyOf(const std::string& name) { return name.substr(0, name.find(' ')); }

// Labels only decorate the list, so a file that cannot be used means that there are none.
NameTable createNameTable(const ModeParam3E01& page) {
  NameTable table;
  for (int entry = 0; entry < ModeParam3E01::kEntries; ++entry) {
    const std::string key = keyOf(page.getName(entry));
    if (key.empty()) continue;
    const auto label = ModifyInfoConverter::getModifyInfo(kModifyFile, key, kNameSize);
    if (label.error() == kNoSuchKey) continue;
    if (!label) return {};
    if (FileParser::fieldNameCheck(key) && FileParser::fieldNameCheck(*label)) {
      table.push_back({key, *label});
    }
  }
  return table;
}

// A name's own label; else that of the first key that begins with it; else the name.
std::string labelOf(const NameTable& table, const std::string& key) {
  auto row = std::ranges::find(table, key, &Label::key);
  if (row == table.end() && !key.empty()) {
    row = std::ranges::find_if(table, [&](const Label& l) { return l.key.starts_with(key); });
  }
  return row == table.end() ? key : row->text;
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
