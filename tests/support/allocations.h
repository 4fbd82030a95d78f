// The test program's own `operator new`, which counts and can be made to fail. Both concern the
// calling thread alone, so the simulator's threads are not disturbed.
#pragma once

#include <cstddef>

namespace qelm::test {

// The blocks that this thread has taken, less those that it has given back.
long blocksHeld();

// While it lives, `count` allocations fail after `skip` have succeeded.
class FailingAllocations {
 public:
  FailingAllocations(int skip, int count);
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
  ~FailingAllocations();

  bool struck() const;
};

// While it lives, every allocation of more than `largest` bytes fails.
class LimitedAllocations {
 public:
  explicit LimitedAllocations(size_t largest);
  LimitedAllocations(const LimitedAllocations&) = delete;
  LimitedAllocations& operator=(const LimitedAllocations&) = delete;
  ~LimitedAllocations();
};

}  // namespace qelm::test
