/*
 * Keeps two sets of per-port blocks in each controller's page image, one current and one reserved.
 * An Area says where the blocks lie, and the same serving code handles both the mapping tables and
 * the target IDs. A write changes only the reserved set of the controller that got it; a reboot
 * then copies reserved to current on both.
 */
#include "sim/families/target_ids.h"

namespace sim {
namespace {

constexpr size_t kCurrent = 0;
constexpr size_t kReserved = 1;

// Where a page keeps its two sets: for each port, one block of each.
struct Area {
  PageKey page;
  size_t pageSize;
  size_t ports;
  size_t start;
  size_t blockLength;
  size_t mappingFlags;  // a byte with a bit for each set; 0 where the page has none

  // The two sets alternate port by port. With the IDs' start of 55 and length of 19, the reserved
  // block of port 1 is at 55 + 19 * 3 = 112.
  size_t block(size_t port, size_t set) const { return start + blockLength * (2 * port + set); }
  // The flag bits run the other way from the blocks: current is bit 1 and reserved is bit 0.
  static int flagBit(size_t set) { return set == kCurrent ? 1 : 0; }

  void copySet(const Image& from, size_t fromSet, Image& to, size_t toSet) const {
    for (size_t port = 0; port < ports; ++port) {
      to.put(block(port, toSet), from.slice(block(port, fromSet), blockLength));
    }
    if (mappingFlags) {
      to.putBit(mappingFlags, flagBit(toSet), from.bit(mappingFlags, flagBit(fromSet)));
    }
  }
};

size_t portsOf(const Profile& profile) { return profile.model() == KX220 ? 4 : 2; }

Area mappingAreaOf(const Profile& profile) {
  if (profile.lu128()) return {0x3E28, 8208, 2, 8, 2048, 7};
  // This is worked out for the KX330 too, so outside 128-LU mode a revision needs at least four
  // characters. Both sizes hold the same blocks, which end at 8 + 1024 * 8 = 8200.
  const size_t sizeOnKX220 = profile.revision.at(3) == '0' ? 8200 : 32736;
  return {0x38, profile.model() == KX220 ? sizeOnKX220 : 4112, portsOf(profile), 8, 1024, 4};
}

// Every block of both sets starts out as `block`.
void serve(Array& array, const Area& area, const Image& block) {
  Page& page = array.addPage(area.page, area.pageSize, Page::Scope::PerController);
  for (const int controller : {0, 1}) {
    Image& body = page.image(controller);
    for (size_t port = 0; port < area.ports; ++port) body.put(area.block(port, kReserved), block);
    if (area.mappingFlags) {
      body.putBit(area.mappingFlags, Area::flagBit(kReserved), array.profile().fibre());
    }
    area.copySet(body, kReserved, body, kCurrent);
  }

  // The area is captured by value, because the caller's copy is gone by the time a hook runs.
  page.onWrite([&page, area](const Command& command, const Image& body) {
    area.copySet(body, kReserved, page.image(command.controller), kReserved);
    return Status{};
  });
  array.onReboot([&page, area] {
    for (const int controller : {0, 1}) {
      area.copySet(page.image(controller), kReserved, page.image(controller), kCurrent);
    }
  });
}

}  // namespace

TargetIds::TargetIds(Array& array) {
  const Profile& profile = array.profile();
  if (profile.model() == KX440) return;

  const Area mapping = mappingAreaOf(profile);
  Image tables(mapping.blockLength, 0xFF);
  // The first byte of the last of 16 equal rows: 1024 / 16 * 15 = 960, or 1920 for a block of
  // 2048.
  if (profile.fibre()) tables.put8(mapping.blockLength / 16 * 15, 0);
  serve(array, mapping, tables);

  if (profile.fibre() || profile.lu128()) return;
  Image ids(19, 0xFF);
  ids.put(0, Image::fromHex("00 0001"));
  // On a KX220 these blocks end at 55 + 19 * 8 = 207, just where the LAN addresses of this page
  // begin.
  serve(array, {0x3B, 240, portsOf(profile), 55, ids.size(), 0}, ids);
}

}  // namespace sim
