#include "convert/storage/reallocation.h"

#include "convert/one_way.h"
#include "convert/storage/lu_page_choice.h"
#include "pages/storage/reallocation.h"

namespace qelm {
namespace {

enum Action : int { kInvalidate = 0, kReallocate = 1, kRestore = 2 };

ConverterPtr makeRequest(Action action, const LUReallocInfo& request) {
  return makePageWriter<ModeParam3E36>(kReallocationRequestPage, [=](const ModeParam3E36& page) {
    for (const int lun : {request.lun, request.newlun}) {
      if (!fitsFieldOrIsNone(lun, luNumberBits(kKX440))) return kInvalidArgument;
    }
    page.setMode(action);
    page.setLUN(request.lun);
    if (action == kReallocate) {
      page.setLUCapa(request.lusize);
      page.setNewLUN(request.newlun);
    }
    return kSuccess;
  });
}

}  // namespace

ConverterPtr LogicalUnitReallocConverter::createRealloc(const LUReallocInfo& request) {
  return makeRequest(kReallocate, request);
}

ConverterPtr LogicalUnitReallocConverter::createInvalid(int lun) {
  return makeRequest(kInvalidate, {.lun = lun});
}

ConverterPtr LogicalUnitReallocConverter::createRestore(int lun) {
  return makeRequest(kRestore, {.lun = lun});
}

}  // namespace qelm
