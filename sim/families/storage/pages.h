// The pages and commands of the storage family, by subject. Request flags and request pages always
// read back as 0, because a host writes back what it has read.
#pragma once

#include <algorithm>

#include "sim/families/storage.h"

namespace sim {

void serveRaidGroups(Array& array, Storage& storage);     // 0x3A
void serveLuDefinitions(Array& array, Storage& storage);  // 0x31, 0x37, 3E36
void serveLuTable(Array& array, Storage& storage);        // 3E16 or 3E2F, 3E17 or 3E30
void serveFormatting(Array& array, Storage& storage);     // 3E07 or 3E2B, 3E37, 3E38, two commands
void serveIntegratedLus(Array& array, Storage& storage);  // 3E22, 3E23 or 3E32 or 3E82
void servePairs(Array& array, Storage& storage);          // 3E21 or 3E31, 3E3C
void servePairEdits(Array& array, Storage& storage);      // 3E06
void serveTurboLus(Array& array, Storage& storage);       // 0x3C

// A table with an entry per logical unit comes in three sizes; this is the index of the array's.
inline size_t tableSize(const Profile& profile) {
  return profile.model() == KX440 ? 2 : profile.lu128() ? 1 : 0;
}

inline uint32_t saturated(uint64_t blocks) {
  return static_cast<uint32_t>(std::min<uint64_t>(blocks, UINT32_MAX));
}

// An LU number, or a count of them, has 8 bits; on a KX440, 16.
inline int getNumber(const Image& body, size_t at, bool wide) {
  return wide ? body.u16(at) : body.u8(at);
}
inline void putNumber(Image& body, size_t at, bool wide, int64_t value) {
  wide ? body.put16(at, value) : body.put8(at, value);
}

}  // namespace sim
