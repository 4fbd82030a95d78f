#include "ops/microcode/download.h"

#include <vector>

#include "link/svp_commands.h"
#include "ops/microcode/directory.h"
#include "ops/microcode/microcode_set.h"
#include "pages/maintenance/write_buffer.h"

namespace qelm {
namespace {

int getTransferMax(const Unit& unit, const MicrocodeSet& set) {
  constexpr int kMaxCommandLength = 0xFFFFFF;
  if (unit.getKXType() != kKX110) {
    if (unit.isOnLan()) return 30000;
    if (unit.getConnectType() == InitiatorId::RS232C) return 1900;
  }
  return kMaxCommandLength - set.affixLength;
}

// The working files of one unit's model, as blocks.
class MicroUpdate {
 public:
  MicroUpdate(const Unit& unit, MicrocodeDirectory hd)
      : model_(unit.getKXType()),
        set_(microcodeSetOf(model_)),
        transferMax_(getTransferMax(unit, set_)),
        hd_(std::move(hd)) {}

  // Builds kManageFile anew and takes the files' sizes. It comes before the other two.
  Result prepare() {
    if (Result rc = makeManageFile()) return rc;
    files_ = {{kManageFile, hd_.sizeOf(kManageFile)}};
    for (const std::string_view name : set_.programs) files_.push_back({name, hd_.sizeOf(name)});
    return kSuccess;
  }

  // A missing file is not counted, so a set that lacks only its last one downloads whole.
  int getDownloadCount() const {
    int count = 0;
    for (const WorkingFile& file : files_) count += blocksIn(file.size.value_or(0));
    return count;
  }

  Outcome<OwnedBytes> makeBlock(int n, int flag) const {
    const auto place = getNthFile(n);
    if (!place) return place.error();
    const auto data = hd_.read(place->name, place->offset, transferMax_);
    if (!data) return data.error();

    OwnedBytes block{set_.affixLength};
    block.append(asBytes(*data));
    addAffix(block, place->name, n, flag);
    return block;
  }

 private:
  struct WorkingFile {
    std::string_view name;
    std::optional<int64_t> size;  // nothing when it is missing
  };

  struct Place {
    std::string_view name;
    int64_t offset;
  };

  Result makeManageFile() const {
    if (Result rc = hd_.fileClear(kManageFile)) return rc;
    for (const std::string_view source : set_.manageSources) {
      if (Result rc = hd_.fileConcat(hd_, source, kManageFile)) return rc;
    }
    return kSuccess;
  }

  int blocksIn(int64_t size) const {
    return static_cast<int>((size + transferMax_ - 1) / transferMax_);
  }

  Outcome<Place> getNthFile(int n) const {
    for (const auto& [name, size] : files_) {
      if (!size) break;
      if (n < blocksIn(*size)) return Place{name, int64_t{n} * transferMax_};
      n -= blocksIn(*size);
    }
    return kCannotOpen;
  }

  BlockAffix::FileType getAffixType(std::string_view name) const {
    if (name == kManageFile) return BlockAffix::kManagement;
    if (name == kMainProgramFile) return BlockAffix::kMainProgram;
    return name == set_.flashFile ? BlockAffix::kFlashProgram : BlockAffix::kOverlay;
  }

  // Only block 0 tells the last block's number and carries the caller's flag.
  void addAffix(Bytes block, std::string_view name, int n, int flag) const {
    const BlockAffix affix{block};
    if (model_ == kKX110) {
      affix.setFileType(BlockAffix::kWholeSetKX110);
      return;
    }
    affix.setFileType(getAffixType(name));
    affix.setBlockNumber(n);
    affix.setLastBlockNumber(n == 0 ? getDownloadCount() - 1 : 0);
    affix.setDataLength(block.getLength() - set_.affixLength);
    affix.setFlag(n == 0 ? flag : 1);
  }

  Model model_;
  const MicrocodeSet& set_;
  int transferMax_;  // data bytes in a block
  MicrocodeDirectory hd_;
  std::vector<WorkingFile> files_;
};

}  // namespace

Outcome<int> getDownloadCount(const Unit& unit) {
  const auto hd = MicrocodeDirectory::working();
  if (!hd) return hd.error();
  MicroUpdate update{unit, *hd};
  if (Result rc = update.prepare()) return rc;
  return update.getDownloadCount();
}

Result download(Unit& unit, int n, int flag) {
  const auto hd = MicrocodeDirectory::working();
  if (!hd) return hd.error();
  const auto revision = hd->getRevision();
  if (!revision) return revision.error();
  if (unit.getKXType() == kKX110) {
    if (Result rc = versionCheck(unit.getMicro(), *revision)) return rc;
  }

  MicroUpdate update{unit, *hd};
  if (Result rc = update.prepare()) return rc;
  const auto block = update.makeBlock(n, flag);
  if (!block) return block.error();
  SVPWriteBuffer command{*block, BlockAffix::kControl};
  return unit.getSVPUtil().startConnection(command);
}

// SNMP may be switched on or off, but the model stays and the version never goes back.
Result versionCheck(const Revision& current, const Revision& next) {
  const auto isPlainOrSNMP = [](const Revision& micro) {
    return micro[0] == '0' || micro.isSNMPMode();
  };
  const bool modeFits = current[0] == next[0] || (isPlainOrSNMP(current) && isPlainOrSNMP(next));
  const bool modelFits = current[1] == next[1] && (next.getKXType() != kKX110 || next[2] == '0');
  const bool noOlder = std::pair{current[3], current[5]} <= std::pair{next[3], next[5]};
  return modeFits && modelFits && noOlder ? kSuccess : kMicrocodeRefused;
}

}  // namespace qelm
