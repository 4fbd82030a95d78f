// Allocation failure, the one thing that is thrown, and records too large for a stack.
#pragma once

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace qelm {

using MemoryAllocationError = std::bad_alloc;

// For storage that comes from the C library; `new` throws by itself.
template <class T>
T* null_check(T* allocated) {
  if (!allocated) throw MemoryAllocationError{};
  return allocated;
}

// Sets every byte of a public record. Unlike `record = {}` it puts no copy on the stack.
template <class Record>
void fillRecord(Record& record, int byte = 0) {
  static_assert(std::is_trivially_copyable_v<Record> && !std::is_pointer_v<Record>);
  std::memset(&record, byte, sizeof record);
}

}  // namespace qelm
