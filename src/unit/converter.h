// The bases of the converters, which translate between one public record and its pages.
// A converter does no I/O: the unit's drivers read and write around it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "link/link_target.h"
#include "pages/diagnostic/diag_param.h"
#include "pages/mode_param.h"

namespace qelm {

class Unit;

// Whether pages are read to fill a record, or to be changed and written back.
enum class Mode { Read = 1, Write = 2 };

// The pages of one exchange, in the order of getPages(). Only an optional() one can be null.
using Pages = std::span<ModeParam* const>;

class StructConverter : public SenseReceiver {
 public:
  static constexpr size_t kMaxPages = 30;

  StructConverter(const StructConverter&) = delete;
  StructConverter& operator=(const StructConverter&) = delete;
  virtual ~StructConverter() = default;

  // Takes the facts of the unit's current controller. The drivers call this first.
  virtual void setUnit(Unit& unit);
  virtual void setSenseMode(Mode mode) { senseMode_ = mode; }

  // The pages to exchange. Override it where they depend on the unit or on the direction.
  virtual std::vector<PageId> getPages() const { return pages_; }

  // Whether the array's cache is flushed before the pages are written.
  virtual bool isSyncCache() const { return false; }

  // Fills the record from the pages; puts the record into the pages. A converter overrides the
  // directions that it serves. It keeps no page, and a failure means that nothing is written.
  virtual Result paramToStruct(Pages /*pages*/) { return kNoData; }
  virtual Result structToParam(Pages /*pages*/) { return kNoData; }

  // Why an optional page is missing; kSuccess when it is not.
  Result getError(size_t index) const;
  void setError(size_t index, Result rc) { errors_[index] = rc; }

  // The sense data of the last CHECK CONDITION that the converter's exchanges met.
  const std::optional<ParamReqSense>& getReqSense() const { return sense_; }
  void setReqSense(std::optional<ParamReqSense> sense) final { sense_ = std::move(sense); }

 protected:
  explicit StructConverter(std::vector<PageId> pages = {}) : pages_(std::move(pages)) {}

  // These hold from setUnit() on.
  Unit& getUnit() const { return *unit_; }
  const Revision& getMicro() const { return micro_; }
  Model getKXType() const { return microToKXType(micro_); }
  bool isFibreMode() const { return micro_.isFibreMode(); }
  int getDeviceType() const { return deviceType_; }
  int getMaxPort() const { return maxPort_; }
  int getMaxLU() const { return maxLU_; }
  Mode getSenseMode() const { return senseMode_; }

  // The array's own number for a record's port.
  int portConvert(int port) const;

 private:
  std::vector<PageId> pages_;
  Unit* unit_ = nullptr;
  Revision micro_;
  int deviceType_ = 0;
  int maxPort_ = 0;
  int maxLU_ = 0;
  Mode senseMode_ = Mode::Read;
  std::optional<ParamReqSense> sense_;
  std::map<size_t, Result> errors_;
};

// What a family's factories return: `create` a converter for Unit::modeSense(), `createWriter` one
// for Unit::modeSelect().
using ConverterPtr = std::unique_ptr<StructConverter>;

// The converter of exactly one page.
class SingleStructConverter : public StructConverter {
 public:
  Result paramToStruct(Pages pages) final { return paramToStruct(*pages[0]); }
  Result structToParam(Pages pages) final { return structToParam(*pages[0]); }

  virtual Result paramToStruct(const ModeParam& /*page*/) { return kNoData; }
  virtual Result structToParam(ModeParam& /*page*/) { return kNoData; }

 protected:
  explicit SingleStructConverter(PageId page) : StructConverter({page}) {}
};

// A converter that asks through a diagnostic page.
class DiagnosticConverter {
 public:
  DiagnosticConverter(const DiagnosticConverter&) = delete;
  DiagnosticConverter& operator=(const DiagnosticConverter&) = delete;
  virtual ~DiagnosticConverter() = default;

  // The driver calls this first.
  virtual void setMicro(const Revision& micro) { micro_ = micro; }

  virtual int getLUN() const { return 0; }

  // A large result is asked for in pieces, which the driver joins.
  virtual int getSeparateCount() const { return 1; }

  // The request for one piece; nothing refuses the call as an invalid argument.
  virtual std::optional<DiagParam> getSendDiag(int piece) const = 0;

  virtual Result paramToStruct(const DiagParam& result) = 0;

 protected:
  DiagnosticConverter() = default;

  const Revision& getMicro() const { return micro_; }
  Model getKXType() const { return microToKXType(micro_); }

 private:
  Revision micro_;
};

}  // namespace qelm
