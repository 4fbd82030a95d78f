/*
 * Reads one port's host permissions from a text file with a section per port. The import finds the
 * section heading, parses line by line until the next heading or the end of the file, and finally
 * looks for repeated port names. Entries go straight into the caller's array, and the count grows
 * with each one stored.
 */
#include "files/host_access/permission_file.h"

#include <algorithm>
#include <span>

#include "core/files.h"
#include "core/text.h"
#include "core/words.h"
#include "files/host_access/lu_list.h"

namespace qelm {
namespace {

using Entry = FibreInformationPermission;

constexpr size_t kLongestLine = 254;  // with its newline
constexpr size_t kKX220Entries = 32;

// The next line without its comment and its end, and with blanks for tabs; kNoData behind the last.
Outcome<std::string> getPermissionLine(const File& file) {
  // A comment runs from a semicolon to the end of its line. Tabs become blanks so that the word
  // functions see one kind of separator.
  Outcome<std::string> line = readTextLine(file, kLongestLine);
  if (!line) return line.error();
  std::ranges::replace(*line, '\t', ' ');
  return std::string{textOf(line->substr(0, line->find_first_of(";\r\n")))};
}

// kNoData when the file has no such section.
Result findSection(const File& file, int ctl, int port) {
  const auto letter = static_cast<char>('A' + static_cast<unsigned>(port));
  // Port 1 of controller 0 is looked up as "[CTL0 PORTB Host Permission]". The heading must start
  // its line, and text behind it does not matter.
  const std::string header = formatText("[CTL%d PORT%c Host Permission]", ctl, letter);
  for (;;) {
    const Outcome<std::string> line = getPermissionLine(file);
    if (!line || line->starts_with(header)) return line.error();
  }
}

bool storeWhole(std::span<char> field, std::string_view word) {
  copyText(field, word);
  // The word must fill the field exactly, less the terminating zero; shorter and longer ones are
  // both refused.
  return word.size() == field.size() - 1;
}

// The order is node name, port name, an optional port ID and an optional LUN list. takeWord gives
// an empty word at the end of the line, which the tests below treat as an absent item.
Outcome<Entry> parseEntry(std::string_view line) {
  const auto isLuList = [](std::string_view word) { return word.starts_with("LUN"); };
  // These defaults stay when the optional words are missing: the ID is all zeros and no LU is
  // granted.
  Entry entry{.node_name = "", .port_name = "", .n_port_id = "000000", .lun_security_bitmap = {}};
  if (!storeWhole(entry.node_name, takeWord(line))) return kInvalidFile;
  if (!storeWhole(entry.port_name, takeWord(line))) return kInvalidFile;

  std::string_view word = takeWord(line);
  if (!word.empty() && !isLuList(word)) {
    if (!storeWhole(entry.n_port_id, word)) return kInvalidFile;
    word = takeWord(line);
  }
  if (isLuList(word)) {
    if (Result rc = parseLunBitmap(entry.lun_security_bitmap, word)) return rc;
    word = takeWord(line);
  }
  // Anything left over is a fault, so a LUN list cannot be split by blanks or given twice.
  if (!word.empty()) return kInvalidFile;
  return entry;
}

Result readPermissionList(const File& file, std::span<Entry> room, int& count) {
  for (auto next = room.begin();;) {
    const Outcome<std::string> line = getPermissionLine(file);
    if (!line) return line.error() == kNoData ? kSuccess : line.error();
    if (line->starts_with('[')) return kSuccess;
    // Comment lines are empty by now and are skipped here too.
    if (wordsOf(*line).empty()) continue;

    const Outcome<Entry> entry = parseEntry(*line);
    // A full array is a fault only when one more entry turns up.
    if (!entry || next == room.end()) return kInvalidFile;
    *next++ = *entry;
    ++count;
  }
}

Result checkPermissionPorts(std::span<const Entry> entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    // Each entry is compared with those before it, which covers every pair once. Case is ignored.
    for (const Entry& earlier : entries.first(i)) {
      if (equalsIgnoringCase(earlier.port_name, entries[i].port_name)) return kInvalidFile;
    }
  }
  return kSuccess;
}

}  // namespace

Result fibre_info_permission_import(const char* path, int ctl, int port, int& count,
                                    FibreInformationPermission* entries, Model model, int maxLU) {
  // Set before the first return, so that the caller has a valid count even when the file cannot be
  // opened.
  count = 0;
  setg_maxLU(maxLU);
  const File file = openStream(path, "r");
  if (!file) return kCannotOpen;
  // A file without the port's section is no error and gives zero entries.
  if (Result rc = findSection(file, ctl, port)) return rc == kNoData ? kSuccess : rc;

  // `entries` must have room for the model's full number, as the reader may fill all of it.
  const std::span room{entries, model == kKX330 ? QELM_FIBRE_HOSTS : kKX220Entries};
  if (Result rc = readPermissionList(file, room, count)) return rc;
  return checkPermissionPorts(room.first(static_cast<size_t>(count)));
}

}  // namespace qelm
