/*
 * Prints one controller's table of target IDs and reads it back. Both directions go by the mode:
 * it comes first as YES/NO lines and decides which columns of a row count and which part of the
 * port's record they belong to. QELM_TARGET_NONE marks an entry that is not set; printing skips
 * it, and parsing sets the whole table to it before taking rows. The parser stops at the first
 * line that is not a row and leaves it unread for the caller.
 */
#include "files/system_parameters/target_table.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/memory.h"
#include "core/numbers.h"
#include "core/words.h"
#include "files/target_modes.h"

namespace qelm::sysparam {
namespace {

// Stands in a column that the mode has no use for.
constexpr const char* kUnused = "--";

// Bounds the printed host LUNs as well as the numbers taken on import, and keeps the index into a
// mapping below QELM_TARGET_LUNS even if the unit reports more LUs.
int lunCount(const Unit& unit) { return std::min(unit.getMaxLU(), QELM_TARGET_LUNS); }

// The format shows a stored byte as signed.
std::string cell(int number) { return std::to_string(static_cast<int8_t>(number)); }

void printRows(FileCreate& file, const Unit& unit, const std::string& port, int mode,
               const TargetConfig& config) {
  const auto row = [&](const std::string& id, const std::string& hostLun, const std::string& lu) {
    file.printFormat("  %s       %2s        %5s    %5s\n", port.c_str(), id.c_str(),
                     hostLun.c_str(), lu.c_str());
  };
  if (mode == QELM_TARGET_SINGLE && config.single != QELM_TARGET_NONE) {
    row(cell(config.single), kUnused, kUnused);
  }
  for (int id = 0; id < QELM_TARGET_IDS; ++id) {
    // The index is the target ID and the stored value is the LUN.
    if (mode == QELM_TARGET_MULTI && config.multi[id] != QELM_TARGET_NONE) {
      row(cell(id), kUnused, cell(config.multi[id]));
    }
    if (mode != QELM_TARGET_MAPPING) continue;
    for (int hostLun = 0; hostLun < lunCount(unit); ++hostLun) {
      const int lu = config.mapping[id].lun[hostLun];
      if (lu == QELM_TARGET_NONE) continue;
      // In fibre mode the ID column shows "--", and parseRow files such a row under
      // QELM_FIBRE_TARGET.
      row(unit.isFibreMode() ? kUnused : cell(id), cell(hostLun), cell(lu));
    }
  }
}

// The last "YES" counts; without one the mode is single.
Result parseMode(LineReader& lines, int& mode) {
  mode = QELM_TARGET_SINGLE;
  // The mode lines must all be there, in the order of kTargetModeKeys; a missing or swapped one is
  // refused.
  for (const Word& key : kTargetModeKeys) {
    const Outcome<Line> line = lines.take();
    if (!line) return line.error();
    const std::optional<Line> entry = splitAt(':', line->name);
    if (!entry || entry->name != key.text) return kParamTargetId;
    if (entry->value != "YES" && entry->value != "NO") return kParamTargetId;
    if (entry->value == "YES") mode = static_cast<int>(key.code);
  }
  return kSuccess;
}

// "1B" is port B of controller 1.
std::optional<int> parsePort(std::string_view text, const Unit& unit, int ctl) {
  if (text.size() != 2 || text[0] != '0' + ctl) return std::nullopt;
  // 'A' or 'a' gives 0 and 'B' gives 1. A character below 'a' gives a negative number, which the
  // range check turns away.
  const int port = toLowerCase(text[1]) - 'a';
  return inRange(port, 0, unit.getMaxPort() - 1) ? std::optional{port} : std::nullopt;
}

// Every check comes before the store, so a line that is refused leaves the targets unchanged.
bool parseRow(std::string_view text, const Unit& unit, int ctl, TargetId& targets) {
  const std::vector<std::string_view> words = wordsOf(text);
  if (words.size() != 4) return false;
  const auto [portText, idText, hostLunText, luText] =
      std::tie(words[0], words[1], words[2], words[3]);
  const std::optional<int> port = parsePort(portText, unit, ctl);
  if (!port || idText.size() > 2) return false;
  TargetConfig& config = targets.target_config[*port];
  // A missing number is no fault yet, as "--" is right in some columns; the mode decides below.
  std::optional<int> id = numberBelow(QELM_TARGET_IDS, idText);
  const std::optional<int> hostLun = numberBelow(lunCount(unit), hostLunText);
  const std::optional<int> lu = numberBelow(lunCount(unit), luText);

  // parseMode must have set this mode before the first row is read.
  switch (targets.target_id_mode) {
    case QELM_TARGET_SINGLE:
      if (!id || hostLunText != kUnused || luText != kUnused) return false;
      config.single = static_cast<uint8_t>(*id);
      return true;
    case QELM_TARGET_MULTI:
      if (!id || hostLunText != kUnused || !lu) return false;
      config.multi[*id] = static_cast<uint8_t>(*lu);
      return true;
    default:
      if (unit.isFibreMode()) {
        if (idText != kUnused) return false;
        id = QELM_FIBRE_TARGET;
      }
      if (!id || !hostLun || !lu) return false;
      // Outside fibre mode "0A 3 2 5" stores 5 in mapping[3].lun[2] of port 0. A later row for the
      // same place overwrites it.
      config.mapping[*id].lun[*hostLun] = static_cast<uint8_t>(*lu);
      return true;
  }
}

}  // namespace

void printTargetTable(FileCreate& file, const Unit& unit, int ctl, const TargetId& targets) {
  // Kept for compatibility: a fibre KX220 is shown in mapping mode whatever it reports.
  const bool alwaysMapping = unit.getKXType() == kKX220 && unit.isFibreMode();
  // Only the printed mode changes; the record keeps its own.
  const int mode = alwaysMapping ? QELM_TARGET_MAPPING : targets.target_id_mode;
  for (const Word& key : kTargetModeKeys) {
    file.printFormat("  %s : %s\n", key.text, key.code == mode ? "YES" : "NO");
  }
  file.print("\n  Data\n  Port  Target ID     H-LUN     LUN\n");
  for (int port = 0; port < unit.getMaxPort(); ++port) {
    // Controller 1 and port 1 give "1B", the form that parsePort reads.
    printRows(file, unit, formatText("%d%c", ctl, 'A' + port), mode, targets.target_config[port]);
  }
}

Result parseTargetTable(LineReader& lines, const Unit& unit, int ctl, TargetId& targets) {
  // An entry without a row in the file thus ends up unset instead of keeping the value that the
  // array reported.
  fillRecord(targets.target_config, QELM_TARGET_NONE);
  if (Result rc = parseMode(lines, targets.target_id_mode)) return rc;
  if (Result rc = lines.expect("Data", kParamTargetId)) return rc;
  if (Result rc = lines.expect("Port Target ID H-LUN LUN", kParamTargetId)) return rc;
  for (;;) {
    const Outcome<Line>& line = lines.peek();
    if (!line) return line.error();
    // A malformed row also ends the table with success. The caller tells it from a proper end by
    // checking that the line left here is the next heading.
    if (!line->value.empty() || !parseRow(line->name, unit, ctl, targets)) return kSuccess;
    lines.skip();
  }
}

}  // namespace qelm::sysparam
