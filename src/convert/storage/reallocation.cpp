#include "convert/storage/reallocation.h"

#include "convert/storage/lu_page_choice.h"
#include "pages/storage/reallocation.h"

namespace qelm {
namespace {

enum Action : int { kInvalidate = 0, kReallocate = 1, kRestore = 2 };

class RequestWriter final : public SingleStructConverter {
 public:
  RequestWriter(Action action, const LUReallocInfo& request)
      : SingleStructConverter(kReallocationRequestPage), action_(action), request_(request) {}

  Result structToParam(ModeParam& target) override {
    for (const int lun : {request_.lun, request_.newlun}) {
      if (!fitsFieldOrIsNone(lun, luNumberBits(kKX440))) return kInvalidArgument;
    }
    const ModeParam3E36KX440 page{target};
    page.setMode(action_);
    page.setLUN(request_.lun);
    if (action_ == kReallocate) {
      page.setLUCapa(request_.lusize);
      page.setNewLUN(request_.newlun);
    }
    return kSuccess;
  }

 private:
  Action action_;
  LUReallocInfo request_;
};

}  // namespace

ConverterPtr LogicalUnitReallocConverter::createRealloc(const LUReallocInfo& request) {
  return std::make_unique<RequestWriter>(kReallocate, request);
}

ConverterPtr LogicalUnitReallocConverter::createInvalid(int lun) {
  return std::make_unique<RequestWriter>(kInvalidate, LUReallocInfo{.lun = lun});
}

ConverterPtr LogicalUnitReallocConverter::createRestore(int lun) {
  return std::make_unique<RequestWriter>(kRestore, LUReallocInfo{.lun = lun});
}

}  // namespace qelm
