// A test array with its storage model at hand.
#pragma once

#include <gmock/gmock.h>
#include <qelm/logical_units.h>

#include "sim/families/options.h"
#include "sim/families/storage.h"
#include "support/test_array.h"

namespace qelm::test {

using sim::Storage;
using testing::FieldsAre;

inline constexpr KXResult kRefusedByArray = 0x01052600;

struct StorageArray : TestArray {
  using TestArray::TestArray;

  Storage& storage() { return (*this)->family<Storage>(); }
  void enableOption(int code) { (*this)->family<sim::Options>().enable(code); }

  // Bytes of the page's last write.
  std::string sent(sim::PageKey page, size_t at, size_t length) {
    // Offsets count from the start of the body, header included, and the bytes are those sent,
    // whatever the page holds later.
    return (*this)->lastWrite(page).body.hex(at, length);
  }
};

// The record starts zeroed and EXPECT_EQ does not end the test, so a failed call is reported while
// the caller still gets defined values.
inline LogicalUnit readLu(int lun) {
  LogicalUnit lu{};
  EXPECT_EQ(KX_GetLogicalUnit1(kUnit, lun, &lu), 0U);
  return lu;
}

// A result of -2 means the call left lun alone.
inline int readLastLu() {
  int lun = -2;
  EXPECT_EQ(KX_GetLastLogicalUnit(kUnit, &lun), 0U);
  return lun;
}

}  // namespace qelm::test
