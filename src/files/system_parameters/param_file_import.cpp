#include "files/system_parameters/param_file_import.h"

#include <algorithm>

#include "files/system_parameters/target_table.h"

namespace qelm::sysparam {
namespace {

// A KX330's port flags are replaced whole, also those that its microcode has no line for.
void clearPortFlags(const Unit& unit, WizardParam& param) {
  for (int ctl = 0; ctl < unit.getControllerCount(); ++ctl) {
    for (int port = 0; port < unit.getMaxPort(); ++port) {
      param.dual_conf.port_cnnct_mode2[port][ctl] = 0;
      param.port_type[ctl].port_option[port].common = 0;
    }
  }
}

// The items of a group that have had no line by its end.
Result leaveOut(std::span<const Item* const> missing, Result refusal) {
  for (const Item* item : missing) {
    if (item->presence == Presence::Required) return refusal;
    if (item->value) item->value->clear();
  }
  return kSuccess;
}

}  // namespace

Result ParamFileImport::getParamData(const char* path, WizardParam& param) {
  const std::string name{unit_.getName()};
  const char* micro = unit_.getMicro().c_str();
  const int deviceType = unit_.getDeviceType();

  if (Result rc{KX_GetWizardParam(name.c_str(), micro, deviceType, &param)}) return rc;
  if (Result rc = lines_.open(textOrEmpty(path))) return rc;
  if (Result rc = import(param)) return rc;
  return Result{KX_TestWizardParam(name.c_str(), &param, micro, deviceType)};
}

// The registration says how many controllers have a section. What follows the last item is not
// read.
Result ParamFileImport::import(WizardParam& param) {
  if (unit_.getKXType() == kKX330) clearPortFlags(unit_, param);

  if (Result rc = frameResult(lines_.takeHeader(kTitle, unit_.getKXType()).error())) return rc;
  if (Result rc = importSeparator(kCommonSeparator)) return rc;
  if (Result rc = importSection(commonSection(unit_, param))) return rc;
  for (int ctl = 0; ctl < unit_.getControllerCount(); ++ctl) {
    currentController_ = ctl;
    if (Result rc = importSeparator(kControllerSeparators[ctl])) return rc;
    if (Result rc = importSection(controllerSection(unit_, param, ctl))) return rc;
  }
  return importSection(closingSection(unit_, param));
}

// A file that gives out where its header or a separator is due counts as lacking that line.
Result ParamFileImport::frameResult(Result read) const {
  return read && lines_.isExhausted() ? kImportHeading : read;
}

Result ParamFileImport::importSeparator(const Label& separator) {
  return frameResult(lines_.expect(vocabulary_.spell(separator)));
}

Result ParamFileImport::importSection(const Section& section) {
  for (const Entry& entry : section) {
    if (Result rc = importGroup({&entry.item, 1}, entry.refusal)) return rc;
  }
  return kSuccess;
}

// Each item of the group may come once, in any order. The first line that names none of those
// still due ends the group, and is left for the next.
Result ParamFileImport::importGroup(std::span<const Item> group, Result refusal) {
  std::vector<const Item*> due;
  for (const Item& item : group) {
    if (item.presence != Presence::Absent) due.push_back(&item);
  }

  while (!due.empty()) {
    const bool quoted = due.front()->value && due.front()->value->quoted;
    const Outcome<Line> line =
        lines_.peek(quoted ? LineReader::Value::Quoted : LineReader::Value::Any);
    if (!line) return quoted ? refusal : line.error();

    const auto named = std::ranges::find_if(
        due, [&](const Item* item) { return vocabulary_.isName(line->name, item->name); });
    if (named == due.end()) break;
    lines_.skip();
    if (Result rc = importItem(**named, *line, refusal)) return rc;
    due.erase(named);
  }
  return leaveOut(due, refusal);
}

Result ParamFileImport::importItem(const Item& item, const Line& line, Result refusal) {
  if (item.value) {
    if (item.value->quoted && !line.quoted) return refusal;
    if (!item.value->parse(line.value, vocabulary_)) return refusal;
  }
  if (item.targets) return importTargetId(*item.targets);
  for (const std::vector<Item>& group : item.groups) {
    if (Result rc = importGroup(group, refusal)) return rc;
  }
  for (const Item& below : item.below) {
    if (Result rc = importGroup({&below, 1}, refusal)) return rc;
  }
  return kSuccess;
}

// The table has no end mark, so whatever is not the next heading is a bad row.
Result ParamFileImport::importTargetId(TargetId& targets) {
  if (Result rc = parseTargetTable(lines_, unit_, currentController_, targets)) return rc;
  return vocabulary_.isName(lines_.peek()->name, kPortType) ? kSuccess : kParamTargetId;
}

}  // namespace qelm::sysparam
