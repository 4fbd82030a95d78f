// TargetId: the conversion that the system settings and the wizard share.
#pragma once

#include <qelm/target_id.h>

#include "convert/host_access/target_id_parser.h"
#include "core/result.h"

namespace qelm {

constexpr bool isTargetIdMode(int mode) {
  return mode == QELM_TARGET_SINGLE || mode == QELM_TARGET_MULTI || mode == QELM_TARGET_MAPPING;
}

// What an array's host ports can be given.
struct TargetLimits {
  int ports;
  int lus;  // logical units, and host LUNs of a target ID
  bool fibre;
};

class TargetIdConverter {
 public:
  TargetIdConverter(const TargetIdParser& parser, TargetLimits limits)
      : parser_(parser), limits_(limits) {}

  // Leaves `ctrl_flag` alone.
  void paramToStruct(TargetId& record) const;

  // Empties the tables of all three modes, and fills those of the record's.
  Result structToParam(const TargetId& record) const;

 private:
  void readSingle(int port, TargetConfig& config) const;
  void readMulti(int port, TargetConfig& config) const;
  void readMapping(int port, TargetConfig& config) const;

  void tidClear() const;
  Result writeSingle(int port, const TargetConfig& config) const;
  Result writeMulti(int port, const TargetConfig& config) const;
  Result writeMapping(int port, const TargetConfig& config) const;

  const TargetIdParser& parser_;
  TargetLimits limits_;
};

}  // namespace qelm
