/*
 * Serves page 0x3A, through which a host reads and changes the RAID groups of a Storage. A read
 * draws each group over the stored body, at the place the model's layout gives it. A write builds
 * the whole new set of groups in a copy, entry by entry, and hands it to the Storage only if no
 * entry was refused. The page image keeps none of the written entries, so the next read shows what
 * the Storage holds.
 */
#include "sim/families/storage/pages.h"

namespace sim {
namespace {

using Group = Storage::Group;

struct GroupLayout {
  size_t size, stride;
  int count;

  // The entries follow 4 leading bytes: group 2 of a KX220 starts at 4 + 8 * 2 = 20.
  size_t entry(int number) const { return 4 + stride * number; }
};

// Indexed by model - KX220, so the order of the rows matters. The KX220's entries fill its page
// exactly, 4 + 8 * 6 = 52; the other pages have 12 bytes left over.
constexpr GroupLayout kLayouts[] = {{52, 8, 6}, {336, 16, 20}, {736, 16, 45}};

void render(const Storage& storage, Model model, Image& body) {
  for (const auto& [number, group] : storage.groups()) {
    const size_t at = kLayouts[model - KX220].entry(number);
    const uint64_t free = storage.freeBlocks(number);
    body.put8(at + 1, group.level);
    body.put8(at + 2, group.port);
    body.put8(at + 3, group.row);
    body.put8(at + 4, group.width);
    body.put8(at + 5, group.depth);
    if (model == KX440) {
      body.put16(at + 6, group.minimumCapacity);
      body.put32(at + 8, saturated(free));
      body.put32(at + 12, saturated(free / 1024));
    } else {
      body.put8(at + 7, group.capacityClass);
    }
    if (model == KX330) {
      body.put32(at + 8, group.lastLba);
      body.put32(at + 12, saturated(free));
    }
  }
}

// Applies an entry whose "set" flag is on to the groups that there are to be.
bool applyEntry(const Storage& storage, Model model, int number, const Image& entry,
                Storage::Groups& groups) {
  // With init the set starts empty and each number comes up once, so this is false and the group
  // may take any valid shape.
  const bool hasLus = groups.contains(number) && !storage.lusOf(number).empty();
  // A group that has LUs is deleted only if bit 5 is on too, and deleting one that is not in the
  // set is refused.
  if (entry.bit(0, 6)) return (!hasLus || entry.bit(0, 5)) && groups.erase(number) == 1;

  const Group sent{entry.u8(1), entry.u8(2), entry.u8(3), entry.u8(4), entry.u8(5)};
  if (sent.members().empty() || (sent.level == 0 && model != KX220)) return false;
  if (hasLus) {  // it can only grow where it stands
    const Group& old = groups.at(number);
    if (sent.level != old.level || sent.port != old.port || sent.row != old.row) return false;
  }
  const auto old = storage.groups().find(number);
  const bool unchanged = old != storage.groups().end() && old->second.level == sent.level &&
                         old->second.members() == sent.members();
  groups[number] = unchanged ? old->second : sent;  // which keeps the capacities that were seeded
  return true;
}

// With the init flag the array starts afresh, and keeps only the groups that are set again.
Status apply(Storage& storage, Model model, const Image& body) {
  const GroupLayout& layout = kLayouts[model - KX220];
  const bool init = body.bit(3, 7);
  Storage::Groups groups = init ? Storage::Groups{} : storage.groups();
  for (int number = 0; number < layout.count; ++number) {
    const Image entry = body.slice(layout.entry(number), layout.stride);
    if (entry.bit(0, 7) && !applyEntry(storage, model, number, entry, groups)) {
      return invalidFieldInData();
    }
  }
  // This comes before the LUs are deleted, so that a refusal leaves them in place.
  if (Status status = storage.replaceGroups(std::move(groups)); status.failed()) return status;
  if (init) {
    std::set<int> all;
    for (const auto& [lun, lu] : storage.lus()) all.insert(lun);
    storage.deleteLus(all);
  }
  return {};
}

}  // namespace

void serveRaidGroups(Array& array, Storage& storage) {
  const Model model = array.profile().model();
  Page& page = array.addPage(0x3A, kLayouts[model - KX220].size);
  // The long header made for this page holds 52 - 3 = 49 in bytes 1 and 2. Here byte 1 alone has
  // to hold 52 - 2 = 50, or 0x32.
  if (model == KX220) page.image().put(1, Image::fromHex("32 00"));  // a page length of 8 bits
  page.onRead([&storage, model](const Command&, Image& body) { render(storage, model, body); });
  page.onWrite(
      [&storage, model](const Command&, const Image& body) { return apply(storage, model, body); });
}

}  // namespace sim
