/*
 * Turns pairs of counter samples into text files, either bare comma-separated values or tables
 * with headings. Both writers take the growth between the two samples of an interval for a logical
 * unit, print it, and add it to a running total. Rates are worked out from the counts at printing,
 * so a total's rate is that of the summed counts and not a mean of the lines' rates. Once a file
 * is open, the writer's result is that of closing it.
 */
#include "ops/monitoring/performance_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cinttypes>
#include <ctime>
#include <vector>

#include "core/files.h"
#include "core/text.h"

namespace qelm {
namespace {

// Another value in a selection byte, not just 0, leaves the logical unit out.
constexpr unsigned char kSelected = 1;
constexpr std::string_view kTableHeader =
    "   LU CTL       Read CMD Count   Read CMD Hit Count   Rate"
    "      Write CMD Count  Write CMD Hit Count   Rate\n";

// The commands of one direction. Differences and totals wrap, as the array's counters do.
struct Traffic {
  uint32_t commands = 0;
  uint32_t hits = 0;

  void operator+=(const Traffic& other) {
    commands += other.commands;
    hits += other.hits;
  }

  // The hits in percent, with a decimal point whatever the process's locale.
  std::string rate() const {
    // Without commands the rate is 0, which avoids a division by zero. More hits than commands are
    // cut to 100, so the longest text is "100.00"; 2 hits in 3 commands give "66.67".
    const double percent =
        commands == 0 ? 0 : std::min(static_cast<double>(hits) / commands * 100, 100.0);
    std::array<char, sizeof "100.00"> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), percent, std::chars_format::fixed, 2);
    // std::to_chars() writes no terminating zero, so the string is bounded by `end`.
    return {text.data(), end};
  }
};

struct Difference {
  Traffic read;
  Traffic write;

  void operator+=(const Difference& other) {
    read += other.read;
    write += other.write;
  }
};

Difference differenceOf(const Interval& interval, size_t lu) {
  using Info = StatisticalCommand_Info;
  // The int counters are made unsigned before the subtraction, so one that has wrapped still gives
  // its true growth: from -6 (4294967290 unsigned) to 5 gives 11.
  const auto growth = [&](int Info::*counter) {
    return static_cast<uint32_t>(interval.second->lu[lu].*counter) -
           static_cast<uint32_t>(interval.first->lu[lu].*counter);
  };
  return {.read = {growth(&Info::read_count), growth(&Info::read_cache)},
          .write = {growth(&Info::write_count), growth(&Info::write_cache)}};
}

// One line's values, without its end.
std::string valuesOf(std::span<const Difference> controllers) {
  std::string line;
  for (const Difference& difference : controllers) {
    for (const Traffic& traffic : {difference.read, difference.write}) {
      // Only the very first value has no comma before it. A controller with 10 reads, 5 hits and
      // no writes adds "10,5,50.00,0,0,------"; the dashes tell "no commands" from a rate of 0.00.
      line += formatText("%s%" PRIu32 ",%" PRIu32 ",%s", line.empty() ? "" : ",", traffic.commands,
                         traffic.hits, traffic.commands == 0 ? "------" : traffic.rate().c_str());
    }
  }
  return line;
}

// Unlike valuesOf(), a row shows 0.00 where there were no commands.
std::string tableRow(std::string label, const Difference& difference) {
  for (const Traffic& traffic : {difference.read, difference.write}) {
    label += formatText(" %20" PRIu32 " %20" PRIu32 " %6s", traffic.commands, traffic.hits,
                        traffic.rate().c_str());
  }
  return label + '\n';
}

std::string timeOf(const StatisticalCommand& sample) {
  const std::tm& time = sample.mtime;
  // tm_year counts from 1900 and tm_mon from 0. The long long constants widen both sums, so that
  // an odd year in a sample cannot overflow an int.
  return formatText("%4lld/%02lld/%02d %02d:%02d:%02d", time.tm_year + 1900LL, time.tm_mon + 1LL,
                    time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

void printTable(FileCreate& file, size_t ctl, const Interval& interval,
                std::span<const unsigned char> selection) {
  file.print(kTableHeader);
  Difference total;
  for (size_t lu = 0; lu < selection.size(); ++lu) {
    if (selection[lu] != kSelected) continue;
    const Difference difference = differenceOf(interval, lu);
    file.print(tableRow(formatText("%5zu   %zu", lu, ctl), difference));
    total += difference;
  }
  // The label is nine characters wide, like "%5zu   %zu" with a one-digit controller, which keeps
  // the columns aligned.
  file.print(tableRow("TOTAL    ", total));
}

}  // namespace

Result writePerformanceValues(const std::string& path, std::span<const Interval> controllers,
                              int luCount) {
  FileCreate file;
  if (Result rc = file.fileOpen(path, "w")) return rc;
  // Both have one element for each controller; `line` is overwritten for each logical unit, while
  // `totals` grows over all of them.
  std::vector<Difference> line(controllers.size());
  std::vector<Difference> totals(controllers.size());
  for (int lu = 0; lu < luCount; ++lu) {
    for (size_t ctl = 0; ctl < controllers.size(); ++ctl) {
      line[ctl] = differenceOf(controllers[ctl], lu);
      totals[ctl] += line[ctl];
    }
    file.print(valuesOf(line) + '\n');
  }
  // The totals are the last line and end without a newline.
  file.print(valuesOf(totals));
  return file.fileClose();
}

Result writePerformanceTables(const std::string& path, std::span<const Interval> controllers,
                              int number, std::span<const unsigned char> selection, bool append) {
  // Mode "a" would create a missing file, so appending first makes sure that there is one to open.
  if (append && !canOpen(path)) return kCannotOpen;
  FileCreate file;
  if (Result rc = file.fileOpen(path, append ? "a" : "w")) return rc;
  if (append) file.print("\n");
  file.print(formatText("No.%d\n", number));
  // The times come from the first controller's samples alone, so `controllers` must hold at least
  // one interval.
  file.print(timeOf(*controllers[0].first) + " - " + timeOf(*controllers[0].second) + " \n");
  for (size_t ctl = 0; ctl < controllers.size(); ++ctl) {
    printTable(file, ctl, controllers[ctl], selection);
  }
  return file.fileClose();
}

}  // namespace qelm
