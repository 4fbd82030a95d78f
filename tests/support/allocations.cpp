#include "support/allocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace qelm::test {
namespace {

struct Plan {
  int skip = 0;
  int count = 0;
  bool struck = false;
  size_t largest = SIZE_MAX;
};

thread_local Plan plan;
thread_local long held = 0;

void* allocate(size_t size) noexcept {
  if (size > plan.largest) return nullptr;
  if (plan.skip > 0) {
    --plan.skip;
  } else if (plan.count > 0) {
    --plan.count;
    plan.struck = true;
    return nullptr;
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block) ++held;
  return block;
}

void* allocateOrThrow(size_t size) {
  void* block = allocate(size);
  if (!block) throw std::bad_alloc{};
  return block;
}

void release(void* block) noexcept {
  if (block) --held;
  std::free(block);
}

}  // namespace

long blocksHeld() { return held; }

FailingAllocations::FailingAllocations(int skip, int count) { plan = {skip, count}; }
FailingAllocations::~FailingAllocations() { plan = {}; }
bool FailingAllocations::struck() const { return plan.struck; }

LimitedAllocations::LimitedAllocations(size_t largest) { plan.largest = largest; }
LimitedAllocations::~LimitedAllocations() { plan.largest = SIZE_MAX; }

}  // namespace qelm::test

// AddressSanitizer has its own of each form, and they do not fall back on one another.
using namespace qelm::test;
void* operator new(size_t size) { return allocateOrThrow(size); }
void* operator new[](size_t size) { return allocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, size_t) noexcept { release(block); }
void operator delete[](void* block, size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
