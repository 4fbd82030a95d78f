#include "files/raid_lu/drive_check.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/text.h"

namespace qelm::raid_lu {
namespace {

constexpr int kSpareRow = QELM_WZ_DRIVE_ROWS;  // as which a KX220's line may name the spares
constexpr size_t kFewestWords = 4;             // vendor, product, revision, capacity

}  // namespace

Result DriveCheck::readArray() {
  const std::string name{unit_.getName()};
  if (unit_.getKXType() == kKX220) {
    const auto wizard = std::make_unique<WizardParam>();
    if (Result rc{KX_GetWizardParam(name.c_str(), unit_.getMicro().c_str(), unit_.getDeviceType(),
                                    wizard.get())}) {
      return rc;
    }
    rowCapacity_ = wizard->drive_capacity;
  } else if (Result rc{KX_GetDriveInformationAll(name.c_str(), driveInfo_.data())}) {
    return rc;
  }
  return Result{KX_GetDriveStatus(name.c_str(), drives_.data())};
}

Result DriveCheck::checkLine(int number, std::string_view line) {
  const bool onKX440 = unit_.getKXType() == kKX440;
  Fields fields{line};
  const auto [row, port] = takeLocation(fields);
  const std::vector<std::string_view> words = fields.remainingWords();

  // A KX440 gives an empty position a status too.
  const bool empty = words.size() == (onKX440 ? 2U : 1U) && words.front() == kNoDriveWord;
  if (!fields.good() || (!empty && words.size() < kFewestWords)) return kImportDriveLine;

  const int index = onKX440 ? row * extent_.drivesPerRow + port : number;
  if (listed_[index]) return kImportDrivesDiffer;
  listed_[index] = true;
  if (empty) return kSuccess;

  if (drives_[index].mount != 1) return kImportDrivesDiffer;
  const std::optional<int64_t> capacity = capacityIn(words);
  if (!capacity) return kImportDriveLine;
  return *capacity <= capacityAt(index, row) ? kSuccess : kImportDrivesDiffer;
}

DriveCheck::Location DriveCheck::takeLocation(Fields& fields) const {
  constexpr Column kAnyDigit{0, 9, 1};
  Location location{};
  if (unit_.getKXType() == kKX440) {
    fields.literal("Unit");
    location.row = fields.number({0, extent_.rows - 1, 2});
    fields.skipSpace();
    fields.literal(",");
    fields.skipSpace();
    fields.literal("HDU");
    location.port = fields.number({0, extent_.ports - 1, 2});
  } else if (unit_.getKXType() == kKX330) {
    fields.literal("Unit");
    location.row = fields.number(kAnyDigit);
    fields.literal(",HDU");
    location.port = fields.number({0, unit_.getDeviceType() == kKX330SmallCabinet ? 99 : 9, 2});
  } else {
    fields.literal("Row");
    location.row = fields.number({0, kSpareRow, 1});
    fields.literal(",Port");
    location.port = fields.number(kAnyDigit);
  }
  return location;
}

// Vendor and product may hold blanks and the status may be empty, so the words are counted from the
// end.
std::optional<int64_t> DriveCheck::capacityIn(std::span<const std::string_view> words) const {
  if (const auto last = capacityOf(words.back())) return last;

  // A revision such as "A001" must not pass for a tiny drive when the capacity is mistyped or
  // missing. No status word has a digit.
  constexpr size_t kRevisionLength = 4;
  const std::string_view word = words[words.size() - 2];
  const bool mayBeRevision = word.size() <= kRevisionLength && parseNumber<uint32_t>(word, 16);
  const bool complete = words.size() > kFewestWords && std::ranges::none_of(words.back(), isDigit);
  return mayBeRevision && !complete ? std::nullopt : capacityOf(word);
}

// A KX220's report gives a size that has no name as its last LBA, in hexadecimal.
std::optional<int64_t> DriveCheck::capacityOf(std::string_view word) const {
  constexpr size_t kMostDigits = 8;
  if (const auto named = codeFor(formatOf(unit_.getKXType()).capacities, word)) return named;
  if (unit_.getKXType() != kKX220 || word.size() > kMostDigits) return std::nullopt;
  return parseNumber<uint32_t>(word, 16);
}

int64_t DriveCheck::capacityAt(int index, int row) const {
  if (unit_.getKXType() != kKX220) return driveInfo_[index].lastLBA;
  const bool spare = row == kSpareRow || drives_[index].attribute == QELM_DRIVE_SPARE;
  return spare ? rowCapacity_.spare : rowCapacity_.row[row];
}

}  // namespace qelm::raid_lu
