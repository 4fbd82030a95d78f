// Storage for what a call gives back, when only its result code matters.
#pragma once

#include <cstdlib>
#include <memory>

namespace qelm::test {

// Stands for a pointer to so many zeroed records of whatever type the parameter has:
// `KX_GetRaidGroups(kUnit, Room{QELM_MAX_RAID_GROUPS})`. They lie on the heap and have not a byte
// to spare, so that AddressSanitizer sees any write behind them.
class Room {
 public:
  explicit Room(size_t count = 1) : count_(count) {}

  template <class Record>
  operator Record*() && {
    records_.reset(std::calloc(count_, sizeof(Record)));
    return static_cast<Record*>(records_.get());
  }

 private:
  size_t count_;
  std::unique_ptr<void, void (*)(void*)> records_{nullptr, std::free};
};

}  // namespace qelm::test
