/*
 * Loads a target ID configuration from a text file into the controllers' records. parse reads the
 * title and mode lines, stamps and clears each record for that mode, checks the column heading,
 * and then has applyLine store one data line at a time. The mode decides how many numbers a line
 * needs and which part of the record they go to. The records are changed while the file is being
 * read, so after a fault they hold the lines that came before it.
 */
#include "files/host_access/target_id_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/words.h"
#include "files/target_modes.h"
#include "link/link_target.h"

namespace qelm {
namespace {

constexpr std::string_view kTitle = "Information file for Target ID configuration";
constexpr size_t kLongestLine = 99;
constexpr size_t kHeadingWords = 5;
constexpr int kNoMode = 255;
constexpr size_t kMostNumbers = 2;

// How many numbers follow the target ID on a data line.
size_t numberCountOf(int mode) {
  // A line for the single mode has none, one for the multi mode has an LU, and one for the mapping
  // has a LUN and its LU.
  return mode == QELM_TARGET_SINGLE ? 0 : mode == QELM_TARGET_MULTI ? 1 : kMostNumbers;
}

// The next line that is not empty, without its newline; `atEnd` behind the last.
Outcome<std::string> nextLine(const File& file, Result atEnd = kInvalidFile) {
  for (;;) {
    // The extra character is room for the newline. A line of 99 characters passes, while a longer
    // one comes without its newline as 100 characters and is refused below.
    Outcome<std::string> line = readTextLine(file, kLongestLine + 1);
    // The end of the file is a fault while the head is read, which is the default; readData passes
    // kNoData because it may end there.
    if (!line) return line.error() == kNoData ? atEnd : line.error();
    if (line->ends_with('\n')) line->pop_back();
    if (line->size() > kLongestLine) return kInvalidFile;
    if (!line->empty()) return line;
  }
}

// Reads the title and the mode lines, up to "Data".
Outcome<int> readMode(const File& file) {
  const Outcome<std::string> title = nextLine(file);
  if (!title) return title.error();
  if (*title != kTitle) return kInvalidFile;

  // kNoMode remains if no line says YES, and if several do, the last one counts.
  for (int mode = kNoMode;;) {
    const Outcome<std::string> line = nextLine(file);
    if (!line) return line.error();
    if (*line == "Data") return mode;

    std::string_view rest = *line;
    const std::string_view key = takeWord(rest);
    // nextLine drops empty lines but not those made of blanks, which are skipped here.
    if (key.empty()) continue;
    const auto named = codeFor(kTargetModeKeys, key);
    skipWhiteSpace(rest);
    if (!named || !takePrefix(rest, ":")) return kInvalidFile;
    const std::vector<std::string_view> value = wordsOf(rest);
    if (value.size() != 1) return kInvalidFile;
    // Any other single word is accepted and leaves the mode as it was.
    if (value[0] == "YES") mode = static_cast<int>(*named);
  }
}

void tidClear(TargetId& record) {
  for (TargetConfig& port : record.target_config) {
    // The mode must already be in the record, as it selects the part to clear. kNoMode takes the
    // default branch.
    switch (record.target_id_mode) {
      case QELM_TARGET_SINGLE: port.single = QELM_TARGET_NONE; break;
      case QELM_TARGET_MULTI: fillRecord(port.multi, QELM_TARGET_NONE); break;
      default: fillRecord(port.mapping, QELM_TARGET_NONE);
    }
  }
}

// Whatever follows the numbers is a remark.
std::vector<int> numbersIn(std::string_view text) {
  std::vector<int> numbers;
  // Reading stops after two numbers, or at the first text that is not a number. A remark that
  // begins with a number is therefore counted when the mode wants fewer, and the line is refused.
  while (numbers.size() < kMostNumbers) {
    const std::optional<int> number = takeDecimal(text);
    if (!number) break;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

Result TargetIdFileConverter::parse(const char* path) const {
  const File file = openStream(path, "r");
  if (!file) return kCannotOpen;
  const Outcome<int> mode = readMode(file);
  if (!mode) return mode.error();
  for (TargetId* record : records_) {
    record->target_id_mode = *mode;
    // It follows the assignment of the mode, which it reads from the record.
    tidClear(*record);
  }

  const Outcome<std::string> heading = nextLine(file);
  if (!heading) return heading.error();
  if (wordsOf(*heading).size() != kHeadingWords) return kInvalidFile;
  // Without a chosen mode the data lines are not read, and the records stay cleared.
  return *mode == kNoMode ? kSuccess : readData(file, *mode);
}

Result TargetIdFileConverter::readData(const File& file, int mode) const {
  for (;;) {
    const Outcome<std::string> line = nextLine(file, kNoData);
    if (!line) return line.error() == kNoData ? kSuccess : line.error();
    if (Result rc = applyLine(*line, mode)) return rc;
  }
}

Result TargetIdFileConverter::applyLine(std::string_view line, int mode) const {
  // takePort and takeTarget each cut what they read off the front of `line`, so they must run in
  // this order, and the numbers come from what remains.
  TargetConfig* port = takePort(line);
  const std::optional<int> target = takeTarget(line);
  if (!port || !target || !inRange(*target, 0, QELM_TARGET_IDS - 1)) return kInvalidFile;

  const std::vector<int> numbers = numbersIn(line);
  const auto isLu = [&](int number) { return inRange(number, 0, maxLU_ - 1); };
  if (numbers.size() != numberCountOf(mode) || !std::ranges::all_of(numbers, isLu)) {
    return kInvalidFile;
  }

  switch (mode) {
    case QELM_TARGET_SINGLE: port->single = static_cast<uint8_t>(*target); break;
    // In this mode "0A 3 12" sets `multi[3]` of the first port of controller 0 to 12.
    case QELM_TARGET_MULTI: port->multi[*target] = static_cast<uint8_t>(numbers[0]); break;
    default: port->mapping[*target].lun[numbers[0]] = static_cast<uint8_t>(numbers[1]);
  }
  return kSuccess;
}

// A controller's digit and a port's letter, such as "0A"; null for any other text.
TargetConfig* TargetIdFileConverter::takePort(std::string_view& line) const {
  skipWhiteSpace(line);
  if (line.size() < 2) return nullptr;
  const int ctl = line[0] - '0';
  const int port = toLowerCase(line[1]) - 'a';
  line.remove_prefix(2);
  // The checks come before `records_` is indexed. Characters other than the expected digit and
  // letter give values out of range and end here too; the letter may have either case.
  if (!isController(ctl) || !inRange(port, 0, QELM_TARGET_PORTS - 1)) return nullptr;
  return &records_[ctl]->target_config[port];
}

std::optional<int> TargetIdFileConverter::takeTarget(std::string_view& line) const {
  // In fibre mode the target column holds "--" instead of a number, and the fixed
  // QELM_FIBRE_TARGET takes its place. A number there is refused.
  if (!fibreMode_) return takeDecimal(line);
  skipWhiteSpace(line);
  return takePrefix(line, "--") ? std::optional{QELM_FIBRE_TARGET} : std::nullopt;
}

}  // namespace qelm
