#include "pages/mode_param.h"

#include <algorithm>

#include "core/numbers.h"

namespace qelm {
namespace {

constexpr int kPageCodeMask = 0x3F;  // MODE SENSE returns flags in the two bits above
constexpr int kSubPageOffset = 3;

// Both headers end with one block descriptor, which ends with the block length.
constexpr int kBlockDescriptorLength = 8;
constexpr int kBlockLengthWidth = 3;

constexpr int kSumFlagsOffset = 7;
constexpr int kSumPresent = 0x20;
constexpr int kSumVerified = 0xE0;  // the FD-backup and check-only bits turn verification on too

}  // namespace

PageId ModeParam::idOf(Bytes body) {
  return {body.getMaskByte(0, kPageCodeMask), body.get(kSubPageOffset)};
}

void ModeParam::setId(PageId id) {
  setPageCode(id.code);
  if (id.isExtended()) getBody().set(kSubPageOffset, id.extCode);
}

int ModeParam::getBlockLength() const {
  return buffer_.getNByte(getHeaderLength() - kBlockLengthWidth, kBlockLengthWidth);
}

void ModeParam::setBlockLength(int length) {
  buffer_.setNByte(getHeaderLength() - kBlockLengthWidth, kBlockLengthWidth, length);
}

void ModeParam::headerInitialize() {
  std::ranges::fill(buffer_.getRange(0, getHeaderLength()), 0);
  buffer_.set(getHeaderLength() - kBlockDescriptorLength - 1, kBlockDescriptorLength);
  setBlockLength(shape_.blockLength);
}

int ModeParam2::getLength() const {
  return shape_.shortLength ? ModeParam::getLength() : getBody().getShort(1);
}

void ModeParam2::setLength(int length) { getBody().setShort(1, length); }

bool ModeParam2::isCheckSum() const {
  return shape_.sumArea && getBody().getMaskByte(kSumFlagsOffset, kSumVerified) != 0;
}

void ModeParam2::setCheckSumEnable() {
  getBody().setMaskByte(kSumFlagsOffset, kSumPresent, kSumPresent);
}

int ModeParam2::getCheckSum(int start, int length) const {
  const Bytes body = getBody();
  if (start + length >= body.getLength()) return -1;
  uint16_t sum = 0;
  uint16_t twist = 0;
  for (int i = 0; i < length; i += 2) {
    const int word = body.getShort(start + i);
    sum = static_cast<uint16_t>(sum + word);
    twist = static_cast<uint16_t>(~(twist << 1 ^ word));
  }
  return sum ^ twist;
}

// Other sub-pages carry a sum too, but only sub-pages 3 to 6 are verified.
bool ModeParam2::checkSum() const {
  const PageId id = getId();
  const bool verified =
      id.isExtended() &&
      inRange(id.extCode, kWizardSystemPage.extCode, kSnmpAndCouplingPage.extCode) && isCheckSum();
  if (!verified) return true;
  const auto [start, length, offset] = *shape_.sumArea;
  return getCheckSum(start, length) == getBody().getShort(offset);
}

void ModeParam2::setSum() {
  if (!shape_.sumArea) return;
  const auto [start, length, offset] = *shape_.sumArea;
  getBody().setShort(offset, getCheckSum(start, length));
  setCheckSumEnable();
}

}  // namespace qelm
