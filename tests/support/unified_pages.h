// The pages that list unified logical units, as plain images: a test can then say what no model of
// an array would.
#pragma once

#include <vector>

#include "sim/array.h"

namespace qelm::test {

// Replaces whatever serves the page by a plain image, and gives that image.
inline sim::Image& plainPage(sim::Array& array, sim::PageKey key, size_t size) {
  array.removePage(key);
  return array.addPage(key, size).image();
}

class UnifiedPage {
 public:
  explicit UnifiedPage(sim::Array& array)
      : wide_(array.profile().model() == sim::KX440),
        key_(wide_                     ? 0x3E82
             : array.profile().lu128() ? 0x3E32
                                       : 0x3E23),
        stride_(wide_                     ? 1056
                : array.profile().lu128() ? 160
                                          : 96),
        body_(plainPage(array, key_,
                        16 + stride_ * (wide_            ? 512
                                        : key_ == 0x3E32 ? 128
                                                         : 64))) {}

  sim::PageKey key() const { return key_; }

  // The count is the list's length unless one is given.
  void addParent(size_t lu, const std::vector<int>& members, int count = -1) {
    const size_t entry = 16 + stride_ * lu;
    body_.put8(entry, 1);
    put(entry + (wide_ ? 28 : 20), count < 0 ? std::ssize(members) : count);
    for (size_t k = 0; k < members.size(); ++k) {
      put(wide_ ? entry + 32 + 2 * k : entry + 24 + k, members[k]);
    }
  }

  void addChild(size_t lu) { body_.put16(16 + stride_ * lu, 0x0101); }

 private:
  void put(size_t at, int64_t value) { wide_ ? body_.put16(at, value) : body_.put8(at, value); }

  bool wide_;
  sim::PageKey key_;
  size_t stride_;
  sim::Image& body_;
};

}  // namespace qelm::test
