#include "convert/monitoring/unified_statistics.h"

#include "convert/monitoring/unified_lus.h"
#include "pages/settings/options.h"
#include "unit/unit.h"

namespace qelm {
namespace {

using Commands = StatisticalHostCommand_Info;
using Status = StatisticalCommandStatus_Info;

constexpr int Commands::*kSummedCommands[] = {&Commands::read_count, &Commands::write_count};

// The KX440's two further counters, `rd_miss` and `wr_spl`, are not summed.
constexpr int Status::*kSummedStatus[] = {&Status::r_cache, &Status::w_cache,  &Status::seq_r,
                                          &Status::seq_w,   &Status::pre_exec, &Status::w_through,
                                          &Status::re_asign};

class Converter final : public StructConverter {
 public:
  Converter(const Unit& unit, StatisticalInformation& record)
      : StructConverter({kOptionPage, UnifiedLus::pageOf(unit)}), record_(record) {}

  Result paramToStruct(Pages pages) override {
    record_.unite_option = ModeParam3E01{*pages[0]}.getOptionAvailable(kUnificationOption);
    if (!record_.unite_option) return kSuccess;
    const UnifiedLus lus{*pages[1]};
    for (int ctl = 0; ctl < kControllers; ++ctl) {
      unify(lus, record_.h_command[ctl].lu, record_.h_command_unite[ctl].lu, kSummedCommands);
      unify(lus, record_.com_status[ctl].lu, record_.com_status_unite[ctl].lu, kSummedStatus);
    }
    return kSuccess;
  }

 private:
  // A child keeps its zeros, and a parent's own counters count only where it lists itself.
  void unify(const UnifiedLus& lus, const auto& own, auto& unified, const auto& summed) const {
    for (int lu = 0; lu < getMaxLU(); ++lu) {
      if (!lus.isMember(lu)) {
        unified[lu] = own[lu];
      } else if (lus.isParent(lu)) {
        for (const int member : lus.members(lu)) {
          for (const auto counter : summed) addCounter(unified[lu].*counter, own[member].*counter);
        }
      }
    }
  }

  StatisticalInformation& record_;
};

}  // namespace

ConverterPtr UnifiedStatisConverter::create(const Unit& unit, StatisticalInformation& record) {
  return std::make_unique<Converter>(unit, record);
}

}  // namespace qelm
