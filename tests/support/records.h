// Records that are too large for a stack.
#pragma once

#include <cstring>
#include <memory>

#include "support/test_array.h"

namespace qelm::test {

// A record on the heap, every byte of it set.
template <class Record>
std::unique_ptr<Record> filled(int byte = 0) {
  auto record = std::make_unique<Record>();
  std::memset(record.get(), byte, sizeof(Record));
  return record;
}

// What a function makes of a record that was not blank.
template <class Record>
std::unique_ptr<Record> readRecord(KXResult (*function)(const char*, Record*)) {
  auto record = filled<Record>(0x55);
  EXPECT_EQ(function(kUnit, record.get()), 0U);
  return record;
}

}  // namespace qelm::test
