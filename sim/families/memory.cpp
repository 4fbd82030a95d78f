/*
 * Answers two diagnostic pages: one lists the public areas, the other copies a range of addresses
 * out of the stored blocks and leaves the gaps between them at 0.
 */
#include "sim/families/memory.h"

namespace sim {
namespace {

Image emptyResult(int code, size_t dataLength) {
  Image result(4 + dataLength);
  result.put8(0, code);
  result.put16(2, static_cast<int64_t>(dataLength));
  return result;
}

}  // namespace

Memory::Memory(Array& array) {
  array.onDiagnostic(0xF3, [this](const Command&) { return listAreas(); });
  array.onDiagnostic(0xF2, [this](const Command& command) {
    return read(command.data.u32(4), command.data.u16(8));
  });
}

Memory::Area Memory::store(uint32_t address, Image bytes) {
  // Takes the length before the bytes are moved away.
  const Area area{address, static_cast<uint32_t>(bytes.size())};
  contents_[address] = std::move(bytes);
  return area;
}

Image Memory::listAreas() const {
  Image result = emptyResult(0xF3, 52);
  for (const auto& [at, area] : {std::pair{8, pin}, {16, drv}, {24, dsc}, {40, drvrs}, {48, vrs}}) {
    result.put32(at, area.address);
    result.put32(at + 4, area.length);
  }
  return result;
}

Image Memory::read(uint32_t address, size_t length) const {
  Image result = emptyResult(0xF2, length);
  for (const auto& [start, bytes] : contents_) {
    if (start <= address) {
      result.put(4, bytes.slice(address - start, length));
    } else if (const size_t gap = start - address; gap < length) {
      // The block starts inside the range: for 32 bytes from 0x1000 and a block at 0x1010, gap is
      // 16, and up to 16 bytes go to offset 20.
      result.put(4 + gap, bytes.slice(0, length - gap));
    }
  }
  return result;
}

}  // namespace sim
