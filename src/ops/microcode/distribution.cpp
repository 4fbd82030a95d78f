#include "ops/microcode/distribution.h"

#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/numbers.h"
#include "ops/microcode/directory.h"
#include "ops/microcode/microcode_set.h"
#include "ops/microcode/start_file.h"

namespace qelm {
namespace {

constexpr int kFirstDisk = 1;
constexpr int kNoDisk = 0;
constexpr size_t kDiskDigits = 2;

// The start file and "END.DAT" both begin with a disk's number.
Outcome<int> diskNumber(std::string_view content) {
  const auto number = parseNumber<uint8_t>(content.substr(0, kDiskDigits));
  if (content.size() < kDiskDigits || !number) return kInvalidFile;
  return int{*number};
}

struct StartFile {
  int disk;
  std::vector<std::string> names;
};

Outcome<StartFile> readStartFile(const MicrocodeDirectory& fd, const MicrocodeSet& set) {
  using Record = StartFileRecord;
  const auto content =
      fd.read(set.startFile, 0, Record::kFirstAt + Record::kMaxCount * Record::size);
  if (!content) return content.error();
  const auto disk = diskNumber(*content);
  if (!disk) return disk.error();

  StartFile start{*disk};
  const OwnedBytes bytes{asBytes(*content)};
  for (int at = Record::kFirstAt; bytes.holds(at, Record::size); at += Record::size) {
    start.names.push_back(Record{bytes.getRange(at)}.getName());
  }
  return start;
}

Result getNext(const MicrocodeDirectory& fd, int& next) {
  next = kNoDisk;
  const auto content = fd.read("END.DAT", 0, kDiskDigits);
  if (!content) return content.error();
  const auto number = diskNumber(*content);
  if (number) next = *number;
  return number.error();
}

// Only the last disk has to carry the revision.
Result versionCheckFD(const MicrocodeDirectory& fd, bool isLast) {
  if (fd.lacks(kRevisionFile)) return isLast ? kInvalidFile : kSuccess;
  const auto read = fd.getRevision();
  if (!read) return read.error();
  const Revision& revision = *read;
  const bool tooOld = revision[1] == '2' || (revision.getKXType() == kKX220 && revision[3] < '4');
  return tooOld ? kMicrocodeRefused : kSuccess;
}

Result fileClear(const MicrocodeDirectory& hd, const MicrocodeSet& set) {
  for (const MicrocodeSet::Names names : {set.manageSources, set.programs}) {
    for (const std::string_view name : names) {
      if (Result rc = hd.fileClear(name)) return rc;
    }
  }
  return hd.fileClear(kManageFile);
}

}  // namespace

Result microFileConcat(Model model, std::string_view fd, int disk, int& next) {
  const MicrocodeSet& set = microcodeSetOf(model);
  const auto source = MicrocodeDirectory::disk(fd);
  const auto hd = MicrocodeDirectory::working();
  if (!hd) return hd.error();
  if (Result rc = hd->create()) return rc;

  const auto start = readStartFile(source, set);
  if (!start) return start.error();
  if (start->disk != disk) return kWrongDisk;
  if (disk == kFirstDisk) {
    if (Result rc = fileClear(*hd, set)) return rc;
  }
  if (Result rc = getNext(source, next)) return rc;
  if (Result rc = versionCheckFD(source, next == kNoDisk)) return rc;

  for (const std::string& name : start->names) {
    // The list comes first: no other name from a disk may become a path.
    if (!set.isCopyFile(name) || source.lacks(name)) continue;
    if (Result rc = hd->fileConcat(source, name, name)) return rc;
  }
  return kSuccess;
}

Result microFileConcatAll(Model model, std::string_view fd) {
  while (fd.ends_with('/')) fd.remove_suffix(1);
  if (!fd.ends_with("01")) return kNotFirstDisk;

  std::set<int> copied;
  for (int disk = kFirstDisk, next = kNoDisk; disk != kNoDisk; disk = next) {
    const Result rc = microFileConcat(model, directoryGenerator(fd, disk), disk, next);
    if (rc == kNoWorkingDirectory) return rc;
    copied.insert(disk);
    if (rc || copied.contains(next)) {
      return disk == kFirstDisk ? kFirstDiskFailed : kLaterDiskFailed;
    }
  }
  return kSuccess;
}

Result cancelMicroFileConcat() {
  const auto hd = MicrocodeDirectory::working();
  if (!hd) return hd.error();
  for (const Model model : {kKX110, kKX220, kKX330, kKX440}) {
    if (Result rc = fileClear(*hd, microcodeSetOf(model))) return rc;
  }
  return kSuccess;
}

}  // namespace qelm
