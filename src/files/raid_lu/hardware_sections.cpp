/*
 * Prints the hardware part of the configuration report as text tables, written straight to the
 * open output file. outputHardware chooses by model: a controller table on a KX440 alone, then the
 * cache table, then one table for each entry of the list from partSectionsOf. That list holds
 * titles, row labels, state arrays and counts, so that one loop in outputParts can print every
 * kind of part. The remote path table has its own entry point and takes its data from the
 * partner's record, not from Hardware. Nothing is kept between calls, so the order in the report
 * is simply the order of the calls.
 */
#include "files/raid_lu/hardware_sections.h"

#include <string>
#include <vector>

#include "files/raid_lu/format.h"

namespace qelm::raid_lu {
namespace {

// The top bits of a controller's condition say how its partner is.
constexpr int kPartnerBits = 0xE0;
// Equal to the mask, since a detached partner has all three bits set. States 0x00, 0x20, 0x40 and
// 0x60 have no entry in the table below and get the caller's fallback word.
constexpr int kPartnerDetached = 0xE0;
constexpr Word kPartnerWords[] = {
    {0x80, "Normal"}, {0xA0, "Normal"}, {0xC0, "Recon"}, {kPartnerDetached, "Detach"}};

// The bits are masked but not shifted down, so the result compares directly with the codes above:
// a condition of 0xC5 gives 0xC0, which is "Recon".
int partnerState(const UnitCondition& condition) {
  return condition.controller_condition & kPartnerBits;
}

// A valid controller is "Normal" without a look at its condition. Only for one that is not valid
// do the partner bits matter, as the current controller reports them.
void outputControllerInformation(FileCreate& file, const Hardware& hardware) {
  file.print("---- Controller Information ----\nCTL   Status\n");
  for (int ctl = 0; ctl < hardware.unit.getControllerCount(); ++ctl) {
    file.printFormat("%d     %s\n", ctl,
                     hardware.unit.isValidController(ctl)
                         ? "Normal"
                         : wordFor(kPartnerWords, partnerState(hardware.current), "------"));
  }
  file.print("\n");
}

constexpr const char* kUnknownCache = "---";

// A cell is 26 characters wide (1 + 8 + 4 + 8 + 5) as long as both words have at most eight.
// cacheOf pads an empty cell to the same width, so a change here must be made there too.
std::string cacheColumns(const char* capacity, const char* status) {
  return formatText(" %8s    %-8s     ", capacity, status);
}

// The same size code can differ by model: 6 is "1024" on a KX440 and unknown elsewhere, while 1 is
// "32" elsewhere and unknown on a KX440. An unknown size hides the status as well. Code 7 is a
// known one, so its dashes still come with the real status.
std::string getCacheString(Model model, const CacheStatus& slot) {
  constexpr int kNotInstalled = 3;
  static constexpr Word kStatuses[] = {{0, "Normal"}, {1, "Detached"}};
  static constexpr Word kSizes[] = {{0, "8"},   {1, "32"},  {2, "64"}, {3, "128"},
                                    {4, "256"}, {5, "512"}, {7, "-- "}};
  static constexpr Word kSizesKX440[] = {
      {3, "128"}, {4, "256"}, {5, "512"}, {6, "1024"}, {7, "-- "}};

  // Tested first, because the size code of an empty slot is not to be looked up.
  if (slot.condition == kNotInstalled) return cacheColumns("None", "Nothing");
  // The tables differ in length, so one is wrapped in Words to give both arms of the conditional a
  // common type. The null fallback tells an unknown code from a word of the table.
  const char* size = wordFor(model == kKX440 ? Words{kSizesKX440} : kSizes, slot.option, nullptr);
  if (!size) return cacheColumns(kUnknownCache, kUnknownCache);
  return cacheColumns(size, wordFor(kStatuses, slot.condition, kUnknownCache));
}

// A KX440's controller also reports on the cache of a partner that does not answer.
std::string cacheOf(const Hardware& hardware, int ctl, int slot) {
  const Model model = hardware.unit.getKXType();
  // The entry in seenBy may be followed only after this test, as it means nothing for a controller
  // that is not valid.
  if (hardware.unit.isValidController(ctl)) {
    return getCacheString(model, hardware.seenBy[ctl]->cache[slot]);
  }
  // Blanks in the first column keep controller 1 under its heading. Nothing follows the second
  // column, so it needs no padding.
  if (model != kKX440) return ctl == 0 ? std::string(26, ' ') : "";
  // With the partner detached, what the current controller holds about the partner's cache is not
  // used.
  if (partnerState(hardware.current) == kPartnerDetached) {
    return cacheColumns(kUnknownCache, kUnknownCache);
  }
  return getCacheString(model, hardware.current.cache2[slot]);
}

void outputCacheInformation(FileCreate& file, const Hardware& hardware) {
  // A KX440 gets one column for each controller it has. The other models always get the full set,
  // and cacheOf fills the column of a controller that is not valid.
  const int columns =
      hardware.unit.getKXType() == kKX440 ? hardware.unit.getControllerCount() : kControllers;
  file.print("---- Cache Information ----\n");
  file.print(columns == 1 ? "          Controller 0\n"
                            "Slot    Capacity    Status\n"
                          : "          Controller 0               Controller 1\n"
                            "Slot    Capacity    Status        Capacity    Status\n");
  const UnitCondition& now = hardware.current;
  // The reported slot count is capped by the array's size, so a larger count cannot lead past the
  // end.
  for (int slot = 0; slot < now.max_slot && slot < std::ssize(now.cache); ++slot) {
    file.printFormat("%-2d     ", slot);
    for (int ctl = 0; ctl < columns; ++ctl) file.print(cacheOf(hardware, ctl, slot));
    file.print("\n");
  }
  file.print("\n");
}

// How a part's line begins. Parts come two to a controller, a drive unit or a path.
using Location = std::string (*)(int part);
std::string numbered(int i) { return formatText("%d           ", i); }
// The quotient names the owner and the remainder the part within it: part 3 is "Ctl1-1".
std::string ofController(int i) { return formatText("Ctl%d-%d      ", i / 2, i % 2); }
std::string ofPath(int i) { return formatText("%d     %d     ", i / 2, i % 2); }
std::string supplyKX330(int i) { return formatText("Unit%d,AC%d    ", i / 2, i % 2); }
std::string enclosureKX330(int i) { return formatText("Unit%d,ENC%d  ", i / 2, i % 2); }
// The KX440 labels pad both numbers to two places, so "Unit9" and "Unit10" take the same width and
// the status column stays straight. Fans and enclosures come to 13 characters, which is why they
// go with the wide heading.
std::string fanKX440(int i) { return formatText("Unit%-2d,Fan%-2d ", i / 2, i % 2); }
std::string supplyKX440(int i) { return formatText("Unit%-2d,AC%-2d ", i / 2, i % 2); }
std::string enclosureKX440(int i) { return formatText("Unit%-2d,ENC%-2d ", i / 2, i % 2); }

// One table of the report. The states are a view into the unit's condition, not a copy, so a
// section must not outlive the Hardware it was made from.
struct PartSection {
  // All prints an absent part as "Nothing", while Installed leaves its line out.
  enum Listing { All, Installed };

  const char* title;
  const char* columns;
  Location location;
  std::span<const signed char> states;
  int count;
  Listing listing = All;
};

// The order of the entries is the order of the tables. A KX440 reports its own part counts; the
// other models have fixed ones, which on a KX330 depend on the cabinet.
std::vector<PartSection> partSectionsOf(const Hardware& hardware) {
  constexpr const char* kFans = "Fan Information";
  constexpr const char* kBatteries = "Battery Information";
  constexpr const char* kAcPower = "AC Power Information";
  constexpr const char* kBackups = "Battery Backup Information";
  constexpr const char* kLoops = "Loop Information";
  constexpr const char* kEnclosures = "ENC Information";
  constexpr const char* kColumns = "Location    Status";
  constexpr const char* kWideColumns = "Location     Status";
  constexpr const char* kLoopColumns = "Path  Loop  Status";
  constexpr auto kInstalled = PartSection::Installed;

  const UnitCondition& now = hardware.current;
  const PhysicalInformation& parts = hardware.parts;
  const bool small = hardware.unit.getDeviceType() == kKX330SmallCabinet;
  // clang-format off
  switch (hardware.unit.getKXType()) {
    case kKX440: return {
        {kFans,       kWideColumns, fanKX440,       now.fan,       parts.fan_count, kInstalled},
        {kBatteries,  kColumns,     numbered,       now.batt,      parts.batt_count},
        {kAcPower,    kColumns,     supplyKX440,    now.ps,        parts.ps_count,  kInstalled},
        {kBackups,    kColumns,     numbered,       now.batt_bk,   parts.battbk_count},
        {kLoops,      kLoopColumns, ofPath,         now.loop,      parts.loop_count},
        {kEnclosures, kWideColumns, enclosureKX440, now.enclosure, parts.enc_count, kInstalled}};
    case kKX330: return {
        {kFans,       kColumns,     numbered,       now.fan,       small ? 2 : 1},
        {kBatteries,  kColumns,     numbered,       now.batt,      1},
        {kAcPower,    kColumns,     supplyKX330,    now.ps,        small ? 2 : 20},
        {kBackups,    kColumns,     numbered,       now.batt_bk,   2},
        {kLoops,      kLoopColumns, ofPath,         now.loop,      small ? 2 : 4},
        {kEnclosures, kColumns,     enclosureKX330, now.enclosure, small ? 2 : 20}};
    // One array holds both kinds of DC supply: entries 0 to 3 belong to the controllers and 4 to 7
    // to the drives. The subspan makes the second table count from 0 again, so ps[4] is printed as
    // 0.
    default: return {
        {kFans,                              kColumns, numbered,     now.fan,                      7},
        {kBatteries,                         kColumns, numbered,     now.batt,                     2},
        {"DC Power Information(Controller)", kColumns, ofController, now.ps,                       4},
        {"DC Power Information(Drive)",      kColumns, numbered,     std::span{now.ps}.subspan(4), 4},
        {kAcPower,                           kColumns, numbered,     now.ac,                       2},
        {kBackups,                           kColumns, numbered,     now.batt_bk,                  2}};
  }
  // clang-format on
}

void outputParts(FileCreate& file, const PartSection& section) {
  constexpr Word kStates[] = {{QELM_PART_ABSENT, "Nothing"}, {QELM_PART_NORMAL, "Normal"}};
  file.printFormat("---- %s ----\n%s\n", section.title, section.columns);
  // Ends at the shorter of the count and the array, so a reported count may exceed the array.
  for (int i = 0; i < section.count && i < std::ssize(section.states); ++i) {
    const signed char state = section.states[i];
    // Skipping does not renumber: if part 2 is absent, part 3 keeps its own label. A state that is
    // neither absent nor normal prints as "Alarm".
    if (state == QELM_PART_ABSENT && section.listing == PartSection::Installed) continue;
    file.printFormat("%s%s\n", section.location(i).c_str(), wordFor(kStates, state, "Alarm"));
  }
  file.print("\n");
}

// Controller and port together make the index, so controller 1 with port 0 gives 2, "1A". The
// numbers of an undefined path are not looked at.
const char* portWord(const ZelkSrcPath& path, int ctl, int port) {
  static constexpr Word kPorts[] = {{0, "0A"}, {1, "0B"}, {2, "1A"}, {3, "1B"}};
  if (path.path_status == QELM_PATH_UNDEFINED) return kUnknownWord;
  return wordFor(kPorts, ctl * 2 + port, kUnknownWord);
}

}  // namespace

void outputHardware(FileCreate& file, const Hardware& hardware) {
  if (hardware.unit.getKXType() == kKX440) outputControllerInformation(file, hardware);
  outputCacheInformation(file, hardware);
  for (const PartSection& section : partSectionsOf(hardware)) outputParts(file, section);
}

// Each path has a line, even an undefined one, which then shows "--" at both ends.
void outputRemotePathInformation(FileCreate& file, const ZelkSrcArrayUnit& partner) {
  constexpr Word kStatuses[] = {{QELM_PATH_UNDEFINED, "Undefined"},
                                {QELM_PATH_NORMAL, "Normal"},
                                {QELM_PATH_DETACHED, "Detached"},
                                {QELM_PATH_DIAGNOSING, "Diagnosing"}};
  file.print("---- Remote Path Information ----\nPath      Local     Remote   Status\n");
  for (int i = 0; i < QELM_REMOTE_PATHS; ++i) {
    const ZelkSrcPath& path = partner.path[i];
    file.printFormat("   %d         %s         %s   %s\n", i,
                     portWord(path, path.self_ctl_no, path.self_port_no),
                     portWord(path, path.other_ctl_no, path.other_port_no),
                     wordFor(kStatuses, path.path_status, kUnknownWord));
  }
  file.print("\n");
}

}  // namespace qelm::raid_lu
