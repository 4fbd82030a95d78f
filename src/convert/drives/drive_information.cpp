#include "convert/drives/drive_information.h"

#include <algorithm>

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/diagnostic/drive_command.h"
#include "pages/drives/drive_inquiry.h"
#include "pages/drives/drive_position.h"

namespace qelm {
namespace {

struct Capacity {
  uint32_t lastLBA;
  KXDriveCapacity code[2];
};

// clang-format off
constexpr Capacity kCapacities[] = {
    //             other models            KX440
    {0x010602D7,  {QELM_CAPACITY_9GB,      QELM_CAPACITY_UNKNOWN}},
    {0x0214B012,  {QELM_CAPACITY_18GB,     QELM_CAPACITY_UNKNOWN}},
    {0x0429B9E4,  {QELM_CAPACITY_36GB,     QELM_CAPACITY_36GB}},
    {0x08593DB7,  {QELM_CAPACITY_72GB,     QELM_CAPACITY_72GB}},
    {0x147C4000,  {QELM_CAPACITY_180GB,    QELM_CAPACITY_UNKNOWN}},
    {0x10BADEC7,  {QELM_CAPACITY_UNKNOWN,  QELM_CAPACITY_146GB}},
};
// clang-format on

template <int L>
KXDriveCapacity capacityCode(uint32_t lastLBA) {
  const Capacity* known = std::ranges::find(kCapacities, lastLBA, &Capacity::lastLBA);
  return known == std::end(kCapacities) ? QELM_CAPACITY_UNKNOWN : known->code[L];
}

template <int L>
void readDrives(const DriveInquiryPage<L>& page, DriveInformationList drives) {
  constexpr int kRecordsPerRow = by<L>(10, kKX440Ports);
  for (DiskDriveInformation& drive : drives) fillRecord(drive);
  for (int entry = 0; entry < page.getEntryCount(); ++entry) {
    const int index = page.getUnitNumber(entry) * kRecordsPerRow + page.getHDUNumber(entry);
    if (!inRange(index, 0, QELM_MAX_DRIVES - 1)) continue;
    DiskDriveInformation& drive = drives[index];
    page.getVendorID(entry, drive.vendor);
    page.getProductID(entry, drive.product);
    page.getRevision(entry, drive.revision);
    drive.lastLBA = capacityCode<L>(page.getLastLBA(entry));
  }
}

}  // namespace

ConverterPtr DiskDriveAllInfoConverter::create(DriveInformationList drives) {
  return makePageReader<ModeParam3E08, ModeParam3E08KX440>(
      kDriveInquiryPage, [drives](const auto& page) { readDrives(page, drives); });
}

// A number too wide for the request would name another drive.
std::optional<DiagParam> DiskDriveInformationConverter::getSendDiag(int /*piece*/) const {
  const int bits = getKXType() == kKX330 ? 4 : 3;
  if (!fitsField(port_, bits) || !fitsField(row_, bits)) return std::nullopt;
  return createDiagParamF0(getKXType(), port_, row_);
}

Result DiskDriveInformationConverter::paramToStruct(const DiagParam& result) {
  constexpr int kNoAnswer = 0x80;
  const DiagParamF0 page{result};
  if (page.getStatusByteCode() == kNoAnswer) return kDriveNotAnswering;

  const ParamInquiry inquiry{page.getTransferData()};
  copyText(record_.vendor, inquiry.getVendor());
  copyText(record_.product, inquiry.getProduct());
  copyText(record_.revision, inquiry.getRevision());
  return inquiry.getBody().getLength() > 0 ? kSuccess : kProtocolError;
}

}  // namespace qelm
