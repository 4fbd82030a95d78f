// What most tests start from: a simulated array, registered in a fresh installation root.
//
//   TestArray array{kKX330Fibre};
//   array->inject({.op = Op::ModeSelect, .status = sim::check(5, 0x2600)});
//   EXPECT_EQ(KX_SetSomething(kUnit, &record), 0x01052600U);
//   EXPECT_EQ(array->lastWrite(0x3B).body.hex(207, 4), "C0 00 02 0A");
#pragma once

#include <gtest/gtest.h>
#include <qelm/registry.h>

#include "sim/simulator.h"
#include "support/temporary_root.h"

namespace qelm::test {

using sim::Op;

inline constexpr const char* kUnit = "u1";

// The usual arrays, all DUAL. Others are written out: `{.revision = "0508/A", .dual = false}`.
inline const sim::Profile kKX220Scsi{.revision = "0409/A"};
inline const sim::Profile kKX220Fibre{.revision = "0459/A"};
inline const sim::Profile kKX330Scsi{.revision = "0508/A"};
inline const sim::Profile kKX330Fibre{.revision = "0559/A"};
inline const sim::Profile kKX330With128Lus{.revision = "3559/A"};
inline const sim::Profile kKX440Fibre{.revision = "0653/A"};

// Makes the array the only unit in the registry of the present root, as kUnit.
UnitParam registerAlone(sim::Simulator& array);

class TestArray : public sim::Simulator {
 public:
  explicit TestArray(const sim::Profile& profile = kKX440Fibre, sim::Link link = sim::Link::Lan);

  // The record under which it is registered, as kUnit.
  const UnitParam& record() const { return record_; }

 private:
  TemporaryRoot root_;
  UnitParam record_;
};

}  // namespace qelm::test
