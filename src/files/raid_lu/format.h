// What the writer and the reader of the configuration report agree on, model by model.
#pragma once

#include <string>

#include <qelm/unit_information.h>

#include "core/word_table.h"
#include "unit/unit.h"

namespace qelm::raid_lu {

inline constexpr const char* kTitle = "Array unit configuration information list.";
inline constexpr const char* kRaidSection = "---- RAID Configuration ----";
inline constexpr const char* kLuSection = "---- LU Configuration ----";
inline constexpr const char* kDriveSection = "---- Drive Configuration ----";
inline constexpr const char* kEndLine = "-- End";  // closes each of the three on a KX440
inline constexpr const char* kNoGroup = "-";
inline constexpr const char* kNoDriveWord = "Nothing";
inline constexpr const char* kUnknownWord = "--";

struct Format {
  const char* raidColumns[2];
  const char* luColumns;
  const char* driveColumns;
  Words levels;
  Words luStatuses;
  Words capacities;  // on a KX220 by last LBA, else by KXDriveCapacity
};

const Format& formatOf(Model model);

// How many lines the sections have at most. No count exceeds the list that it indexes.
struct Extent {
  int groups;
  int lus;
  int rows;
  int ports;
  int drivesPerRow;   // in the list of DiskDrive records
  int recordsPerRow;  // in the list of DiskDriveInformation records
};

// Only a KX440's information is looked at.
Extent extentOf(const Unit& unit, const UnitInformation& information);

// The line that closes a KX220's or KX330's list of logical units, unless the list is full.
std::string afterLine(int firstUndefined);

}  // namespace qelm::raid_lu
