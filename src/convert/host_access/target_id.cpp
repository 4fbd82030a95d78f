#include "convert/host_access/target_id.h"

#include <bit>

#include "core/memory.h"
#include "core/numbers.h"

namespace qelm {
namespace {

constexpr int kNone = QELM_TARGET_NONE;

bool isInUse(int bitmap, int target) { return testBit(static_cast<uint32_t>(bitmap), target); }

}  // namespace

void TargetIdConverter::paramToStruct(TargetId& record) const {
  fillRecord(record.target_config, kNone);
  const KXTargetIdMode mode = parser_.getMode();
  record.target_id_mode = mode;

  for (int i = 0; i < limits_.ports; ++i) {
    const int port = parser_.portConvert(i);
    if (port < 0) break;
    switch (mode) {
      case QELM_TARGET_SINGLE: readSingle(port, record.target_config[i]); break;
      case QELM_TARGET_MULTI: readMulti(port, record.target_config[i]); break;
      case QELM_TARGET_MAPPING: readMapping(port, record.target_config[i]); break;
    }
  }
}

void TargetIdConverter::readSingle(int port, TargetConfig& config) const {
  if (limits_.fibre) return;
  const int lowest = std::countr_zero(static_cast<uint16_t>(parser_.getBitmap(port)));
  if (lowest < QELM_TARGET_IDS) config.single = static_cast<uint8_t>(lowest);
}

void TargetIdConverter::readMulti(int port, TargetConfig& config) const {
  const int bitmap = parser_.getBitmap(port);
  for (int target = 0; target < QELM_TARGET_IDS; ++target) {
    if (!isInUse(bitmap, target)) continue;
    config.multi[target] = static_cast<uint8_t>(parser_.getMulti(port, target));
  }
}

void TargetIdConverter::readMapping(int port, TargetConfig& config) const {
  for (int target = 0; target < QELM_TARGET_IDS; ++target) {
    const bool counts = limits_.fibre
                            ? target == QELM_FIBRE_TARGET
                            : !parser_.needBitmap() || isInUse(parser_.getBitmap(port), target);
    if (!counts) continue;
    for (int lun = 0; lun < limits_.lus; ++lun) {
      config.mapping[target].lun[lun] = static_cast<uint8_t>(parser_.getMapping(port, target, lun));
    }
  }
}

Result TargetIdConverter::structToParam(const TargetId& record) const {
  if (!isTargetIdMode(record.target_id_mode)) return kInvalidArgument;
  const auto mode = static_cast<KXTargetIdMode>(record.target_id_mode);
  if (limits_.fibre && mode == QELM_TARGET_MULTI) return kInvalidArgument;

  tidClear();
  parser_.setMode(mode);
  const auto write = mode == QELM_TARGET_MAPPING ? &TargetIdConverter::writeMapping
                     : mode == QELM_TARGET_MULTI ? &TargetIdConverter::writeMulti
                                                 : &TargetIdConverter::writeSingle;
  for (int i = 0; i < limits_.ports; ++i) {
    const int port = parser_.portConvert(i);
    if (port < 0) break;
    if (Result rc = (this->*write)(port, record.target_config[i])) return rc;
  }
  return kSuccess;
}

void TargetIdConverter::tidClear() const {
  for (int port = 0; port < parser_.getPortCount(); ++port) {
    parser_.setBitmap(port, 0);
    for (int target = 0; target < QELM_TARGET_IDS; ++target) {
      parser_.setMulti(port, target, kNone);
      for (int lun = 0; lun < limits_.lus; ++lun) parser_.setMapping(port, target, lun, kNone);
    }
  }
}

Result TargetIdConverter::writeSingle(int port, const TargetConfig& config) const {
  if (limits_.fibre || config.single == kNone) return kSuccess;
  if (config.single >= QELM_TARGET_IDS) return kInvalidArgument;
  parser_.setBitmap(port, 1 << config.single);
  return kSuccess;
}

Result TargetIdConverter::writeMulti(int port, const TargetConfig& config) const {
  int bitmap = 0;
  for (int target = 0; target < QELM_TARGET_IDS; ++target) {
    const int lu = config.multi[target];
    if (lu == kNone) continue;
    if (lu >= limits_.lus) return kInvalidArgument;
    parser_.setMulti(port, target, lu);
    bitmap |= 1 << target;
  }
  parser_.setBitmap(port, bitmap);
  return kSuccess;
}

Result TargetIdConverter::writeMapping(int port, const TargetConfig& config) const {
  int bitmap = 0;
  for (int target = 0; target < QELM_TARGET_IDS; ++target) {
    for (int lun = 0; lun < QELM_TARGET_LUNS; ++lun) {
      const int lu = config.mapping[target].lun[lun];
      if (lu == kNone) continue;
      if (lu >= limits_.lus || lun >= limits_.lus) return kInvalidArgument;
      parser_.setMapping(port, target, lun, lu);
      bitmap |= 1 << target;
    }
  }
  if (limits_.fibre) return kSuccess;

  // On a SCSI port, a target ID in use also carries its own number in its multi-mode byte.
  for (int target = 0; target < QELM_TARGET_IDS; ++target) {
    if (isInUse(bitmap, target)) parser_.setMulti(port, target, target);
  }
  parser_.setBitmap(port, bitmap);
  return kSuccess;
}

}  // namespace qelm
