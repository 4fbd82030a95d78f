// The counters of the controllers: diagnostic page 0xF7.
#pragma once

#include <array>
#include <map>

#include "sim/array.h"

namespace sim {

// Each result is a plain image, header included, which is cut into pieces as they are asked for.
// A SINGLE array answers for controller 1 too.
class Statistics {
 public:
  // The complete statistics of a KX220 or KX330; a KX330 in 128-LU mode calls them 0xFE.
  static constexpr int kAll = 0xFF;

  struct Commands {
    uint32_t reads = 0;
    uint32_t writes = 0;
    uint32_t readHits = 0;
    uint32_t writeHits = 0;
  };

  explicit Statistics(Array& array);

  Image& image(int controller, int kind = kAll) { return images_.at(controller).at(kind); }

  // Sets a logical unit's counters in every result that shows them.
  void setCommands(int controller, int lu, const Commands& commands);

 private:
  Reply answer(const Image& request);

  const Profile& profile_;
  std::array<std::map<int, Image>, 2> images_;  // by controller and kind
};

}  // namespace sim
