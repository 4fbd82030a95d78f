// A controller's memory: diagnostic page 0xF3 says where its areas lie, and page 0xF2 reads it.
#pragma once

#include <map>

#include "sim/array.h"

namespace sim {

class Memory {
 public:
  struct Area {
    uint32_t address = 0;
    uint32_t length = 0;
  };

  explicit Memory(Array& array);

  // Puts bytes at an address, and gives the area they take. All other memory reads as 0.
  Area store(uint32_t address, Image bytes);

  Area pin, drv, dsc, drvrs, vrs;

 private:
  Image listAreas() const;
  Image read(uint32_t address, size_t length) const;

  std::map<uint32_t, Image> contents_;  // by address
};

}  // namespace sim
