// One way to the target IDs of a controller, on whichever pages they lie.
#pragma once

#include <optional>

#include <qelm/target_id.h>

#include "core/ports.h"
#include "pages/settings/system.h"

namespace qelm {

// A view, like the layouts under it. Ports are numbered as on the page.
class TargetIdParser {
 public:
  explicit TargetIdParser(Model model) : model_(model) {}
  TargetIdParser(const TargetIdParser&) = delete;
  TargetIdParser& operator=(const TargetIdParser&) = delete;
  virtual ~TargetIdParser() = default;

  // The ports that the pages have room for; the cabinet may have fewer.
  int getPortCount() const { return model_ == kKX220 ? 4 : 2; }

  // The page's number for a record's port; -1 for none.
  int portConvert(int port) const { return model_ == kKX220 ? portOfKX220(port) : port; }

  virtual KXTargetIdMode getMode() const = 0;
  virtual void setMode(KXTargetIdMode mode) const = 0;

  // One bit for each target ID in use; and whether the mapping mode goes by it too.
  virtual int getBitmap(int port) const = 0;
  virtual void setBitmap(int port, int bitmap) const = 0;
  virtual bool needBitmap() const { return false; }

  // The logical unit of a target ID in multi mode, and of one of its LUNs in mapping mode.
  virtual int getMulti(int port, int target) const = 0;
  virtual void setMulti(int port, int target, int lu) const = 0;
  virtual int getMapping(int port, int target, int lun) const = 0;
  virtual void setMapping(int port, int target, int lun, int lu) const = 0;

 private:
  virtual int portOfKX220(int port) const { return port_convert(port); }

  Model model_;
};

// The system pages hold every setting twice.
enum class TargetSet { Current = 0, Reserved = 1 };

// One set of the system pages. Mapping is ModeParam38 or ModeParam3E28; page 0x3B, which holds the
// target IDs themselves, goes with SCSI ports alone.
template <class Mapping>
class TargetIdParserSystem final : public TargetIdParser {
 public:
  TargetIdParserSystem(std::optional<ModeParam3B> scsi, Mapping mapping, TargetSet set)
      : TargetIdParser(mapping.getKXType()),
        scsi_(scsi),
        mapping_(mapping),
        set_(static_cast<int>(set)) {}

  KXTargetIdMode getMode() const override {
    if (mapping_.getLUMapping(set_)) return QELM_TARGET_MAPPING;
    return scsi_ && scsi_->getMultiMode(0, set_) ? QELM_TARGET_MULTI : QELM_TARGET_SINGLE;
  }
  void setMode(KXTargetIdMode mode) const override {
    mapping_.setLUMapping(set_, mode == QELM_TARGET_MAPPING);
    if (!scsi_) return;
    for (int port = 0; port < getPortCount(); ++port) {
      scsi_->setMultiMode(port, set_, mode != QELM_TARGET_SINGLE);
    }
  }

  int getBitmap(int port) const override { return scsi_ ? scsi_->getTIDBitmap(port, set_) : -1; }
  void setBitmap(int port, int bitmap) const override {
    if (scsi_) scsi_->setTIDBitmap(port, set_, bitmap);
  }
  bool needBitmap() const override { return scsi_.has_value(); }

  int getMulti(int port, int target) const override {
    return scsi_ ? scsi_->getTargetBitmap(port, set_, target) : -1;
  }
  void setMulti(int port, int target, int lu) const override {
    if (scsi_) scsi_->setTargetBitmap(port, set_, target, lu);
  }
  int getMapping(int port, int target, int lun) const override {
    return mapping_.getLUMappingInfo(port, set_, target, lun);
  }
  void setMapping(int port, int target, int lun, int lu) const override {
    mapping_.setLUMappingInfo(port, set_, target, lun, lu);
  }

 private:
  std::optional<ModeParam3B> scsi_;
  Mapping mapping_;
  int set_;
};

// The wizard's page of one controller: ModeParam3E04, ModeParam3E04KX330 or ModeParam3E29.
template <class Layout>
class TargetIdParserWizard final : public TargetIdParser {
 public:
  TargetIdParserWizard(Layout page, int deviceType)
      : TargetIdParser(page.getKXType()), page_(page), deviceType_(deviceType) {}

  KXTargetIdMode getMode() const override {
    if (page_.getMappingMode()) return QELM_TARGET_MAPPING;
    return page_.getMultiMode(portConvert(0)) ? QELM_TARGET_MULTI : QELM_TARGET_SINGLE;
  }
  void setMode(KXTargetIdMode mode) const override {
    page_.setMappingMode(mode == QELM_TARGET_MAPPING);
    for (int port = 0; port < getPortCount(); ++port) {
      page_.setMultiMode(port, mode != QELM_TARGET_SINGLE);
    }
  }

  int getBitmap(int port) const override { return page_.getTIDBitmap(port); }
  void setBitmap(int port, int bitmap) const override { page_.setTIDBitmap(port, bitmap); }

  int getMulti(int port, int target) const override { return page_.getLUN(port, target); }
  void setMulti(int port, int target, int lu) const override { page_.setLUN(port, target, lu); }
  int getMapping(int port, int target, int lun) const override {
    return page_.getPortTL(port, target, lun);
  }
  void setMapping(int port, int target, int lun, int lu) const override {
    page_.setPortTL(port, target, lun, lu);
  }

 private:
  int portOfKX220(int port) const override { return wz_port_convert(port, deviceType_); }

  Layout page_;
  int deviceType_;
};

}  // namespace qelm
