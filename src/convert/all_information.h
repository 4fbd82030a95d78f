// ArrayAllInformation. The converters of all families fill its members, from pages that are read
// once and shared between them.
#pragma once

#include <qelm/all_information.h>

#include "pages/settings/options.h"
#include "unit/converter.h"

namespace qelm {

class ArrayAllInformationConverter final : public StructConverter {
 public:
  // What one run reads. The first controller that answers tells about the whole array, the second
  // only about itself. Both kinds of settings need a FirstCondition before them.
  enum class Sequence { FirstCondition, SecondCondition, FirstSettings, SecondSettings };

  // The record has been cleared.
  explicit ArrayAllInformationConverter(ArrayAllInformation& record);

  void setSequenceMode(Sequence sequence) { sequence_ = sequence; }

  void setUnit(Unit& unit) override;
  std::vector<PageId> getPages() const override;
  Result paramToStruct(Pages pages) override;

 private:
  // A sub-converter, and the one failure of it that does not end the run.
  struct Step {
    ConverterPtr converter;
    Result tolerated = kSuccess;
  };

  struct KeptPage {
    PageId id;
    ModePage page;
  };

  void add(ConverterPtr converter, Result tolerated = kSuccess);
  void addCondition();
  void addStorage();
  void addControllerSettings();
  void addRunningOptions();
  void addArraySettings();
  void addRemotePath();
  void addSettingsKX440();
  void addAlert();
  bool hasOption(OptionCode code) const { return record_.option[code - 1].enable == 1; }
  bool hasRemotePath() const;

  std::vector<PageId> getSettingsPages() const;
  bool isWanted(PageId id) const;
  ModeParam* findKept(PageId id) const;

  ArrayAllInformation& record_;
  Sequence sequence_ = Sequence::FirstCondition;
  std::vector<Step> steps_;     // of the current run
  std::vector<KeptPage> kept_;  // the pages of the first run, which later ones do not read again
};

}  // namespace qelm
