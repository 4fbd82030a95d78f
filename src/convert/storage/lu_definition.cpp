#include "convert/storage/lu_definition.h"

#include "convert/storage/lu_page_choice.h"

namespace qelm::LogicalUnitConverter {
namespace {

struct RequestFlags {
  bool set = false;
  bool changeController = false;
  bool extend = false;
  bool remove = false;
};

void setFlags(ModeParam31 page, RequestFlags request) {
  page.setLUSet(request.set);
  page.setCTLChg(request.changeController);
  page.setLUExt(request.extend);
  page.setLUDel(request.remove);
}

}  // namespace

void createLogicalUnit(const ModeParam& definition, ModeParam37 condition, LogicalUnit& lu) {
  const ModeParam31 page{definition};
  lu.rgNumber = page.getRG();
  lu.staging = page.getStaging();
  lu.capacity = page.getBlockAlloc();
  lu.currentCTL = page.getCurrentController();
  lu.defaultCTL = page.getDefaultController();
  lu.hostblock = definition.getBlockLength();
  lu.status = condition.getDataCondition();
  lu.lu_valid = lu.status == QELM_LU_UNDEFINED ? QELM_LU_ABSENT : QELM_LU_VALID;
}

void setModeParam31(ModeParam31 page, LogicalUnit& lu) {
  // Old microcode wants to be told that its first logical unit starts a new table.
  if (lu.luNumber == 0 && !page.getMicro().isAtLeast(kFreeLuNumbersSince)) page.setInit(1);
  if (lu.defaultCTL != 0) lu.defaultCTL = 1;

  setFlags(page, {.set = true});
  page.setDefaultController(lu.defaultCTL);
  page.setRGNumber(lu.rgNumber);
  page.setBlockAlloc(lu.capacity);
  page.setStaging(lu.staging);
}

void setLUExtensionParam(ModeParam31 page, uint32_t capacity) {
  setFlags(page, {.set = true, .extend = true});
  page.setBlockAlloc(capacity);
}

void setLUCTLChangeParam(ModeParam31 page, int defaultController) {
  setFlags(page, {.changeController = true});
  page.setDefaultController(defaultController != 0);
  page.setBlockAlloc(0);
  page.setStaging(0);
}

void setLUStagingParam(ModeParam31 page, int staging) {
  setFlags(page, {});
  page.setBlockAlloc(0);
  page.setStaging(staging);
}

void setLURemoveParam(ModeParam31 page) { setFlags(page, {.set = true, .remove = true}); }

void setLUAllDeleteParam(ModeParam3A page) {
  page.setInit(1);
  for (int i = 0; i < page.getRaidNum(); ++i) page.setRGSet(i, page.getWidth(i) != 0);
}

}  // namespace qelm::LogicalUnitConverter
