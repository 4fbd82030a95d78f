#include "sim/families/storage/pages.h"

namespace sim {
namespace {

using Lu = Storage::Lu;

struct TableLayout {
  PageKey table;
  size_t size, stride;
  bool wide;
  PageKey pinnedData;

  // Entry n is LU n. Behind its number lie the controllers, and then five more single bytes.
  size_t entry(int lun) const { return 16 + stride * lun; }
  size_t controllers(int lun) const { return entry(lun) + (wide ? 2 : 1); }
};

constexpr TableLayout kLayouts[] = {{0x3E16, 8208, 128, false, 0x3E17},
                                    {0x3E2F, 16400, 128, false, 0x3E30},
                                    {0x3E16, 16400, 32, true, 0x3E17}};

void renderTable(const Storage& storage, const TableLayout& layout, Image& body) {
  const auto& lus = storage.lus();
  putNumber(body, 8, layout.wide, std::ssize(lus));
  putNumber(body, layout.wide ? 10 : 9, layout.wide, lus.empty() ? 0 : lus.rbegin()->first);
  for (int lun = 0; lun < storage.maxLus(); ++lun) {
    body.put8(layout.controllers(lun) + 1, Storage::kUndefined);
  }
  std::map<int, int> lastOfGroup;
  for (const auto& [lun, lu] : lus) lastOfGroup[lu.group] = lun;
  for (const auto& [lun, lu] : lus) {
    const size_t at = layout.controllers(lun);
    putNumber(body, layout.entry(lun), layout.wide, lun);
    body.put8(at, lu.currentController << 4 | lu.defaultController);
    body.put8(at + 1, lu.condition);
    body.put8(at + 2, lu.group);
    body.put8(at + 3, storage.groups().at(lu.group).level);
    body.put8(at + 4, lu.valid);
    body.put8(at + 5, lastOfGroup[lu.group] == lun);
    body.put32(layout.entry(lun) + 8, lu.capacity);
    body.put16(layout.entry(lun) + 12, lu.staging);
  }
}

// Count, last LU, level and the last-LU marks are not taken: they follow from the entries.
Status replaceTable(Storage& storage, const TableLayout& layout, const Image& body) {
  std::map<int, Lu> sent;
  for (int lun = 0; lun < storage.maxLus(); ++lun) {
    const size_t at = layout.controllers(lun);
    const Lu lu{.group = body.u8(at + 2),
                .capacity = body.u32(layout.entry(lun) + 8),
                .staging = body.u16(layout.entry(lun) + 12),
                .defaultController = body.u8(at) & 0x0F,
                .currentController = body.u8(at) >> 4,
                .condition = body.u8(at + 1) & 0x0F,
                .valid = body.u8(at + 4)};
    if (lu.condition == Storage::kUndefined) continue;
    if (!storage.groups().contains(lu.group)) return invalidFieldInData();
    sent[lun] = lu;
  }
  std::set<int> unsent;
  for (int lun = 0; lun < storage.maxLus(); ++lun) {
    if (!sent.contains(lun)) unsent.insert(lun);
  }
  storage.deleteLus(unsent);
  for (const auto& [lun, lu] : sent) storage.addLu(lun, lu);
  return {};
}

// The amounts of pinned data are plain bytes of the page's image.
void renderPinnedData(const Storage& storage, bool oldLayout, Image& body) {
  if (oldLayout) return body.put8(8, std::ssize(storage.lus()));
  for (const auto& [lun, lu] : storage.lus()) {
    body.put8(16 + 8 * lun, !lu.children.empty() ? 2 : storage.parentOf(lun) ? 3 : 1);
  }
}

}  // namespace

void serveLuTable(Array& array, Storage& storage) {
  const Profile& profile = array.profile();
  const TableLayout& layout = kLayouts[tableSize(profile)];
  Page& table = array.addPage(layout.table, layout.size);
  table.onRead(
      [&storage, &layout](const Command&, Image& body) { renderTable(storage, layout, body); });
  table.onWrite([&storage, &layout](const Command&, const Image& body) {
    return layout.wide ? invalidFieldInData() : replaceTable(storage, layout, body);
  });

  if (profile.model() == KX220) return;
  const bool oldLayout = profile.model() == KX330 && profile.revision.at(3) < '9';
  array.addPage(layout.pinnedData, 16 + 8 * storage.maxLus())
      .readOnly()
      .onRead([&storage, oldLayout](const Command&, Image& body) {
        renderPinnedData(storage, oldLayout, body);
      });
}

}  // namespace sim
