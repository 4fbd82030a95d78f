#include "sim/families/storage/pages.h"

namespace sim {
namespace {

constexpr int kEditableLus = 256;

size_t pairEntry(int lun) { return 8 + 16 * lun; }
size_t mirrorEntry(int lun) { return 8 + 48 * lun; }

void renderPairs(const Storage& storage, int lus, bool wide, Image& body) {
  for (int lun = 0; lun < lus; ++lun) {
    const auto found = storage.pairs.find(lun);
    const Storage::Pairing end = found == storage.pairs.end() ? Storage::Pairing{} : found->second;
    body.put8(pairEntry(lun), end.status);
    body.put8(pairEntry(lun) + 1, end.isCopy);
    putNumber(body, pairEntry(lun) + 2, wide, end.partner);
  }
}

Status storePairs(Storage& storage, const Image& body) {
  for (int lun = 0; lun < std::min(storage.maxLus(), kEditableLus); ++lun) {
    const size_t at = pairEntry(lun);
    storage.pairs.erase(lun);
    if (body.u8(at) != 0) storage.pairs[lun] = {body.u8(at), body.u8(at + 1) != 0, body.u8(at + 2)};
  }
  return {};
}

void renderMirrors(const Storage& storage, Image& body) {
  body.put8(6, std::min<int64_t>(std::ssize(storage.mirrored), 0xFF));
  body.put8(7, storage.mirrorsPerLu);
  for (int lun = 0; lun < storage.maxLus(); ++lun) body.fill(mirrorEntry(lun) + 4, 44, 0xFF);
  for (const auto& [primary, set] : storage.mirrored) {
    body.put8(mirrorEntry(primary), set.status);
    for (size_t slot = 0; slot < set.mirrors.size(); ++slot) {
      const auto [lun, status] = set.mirrors[slot];
      body.put16(mirrorEntry(primary) + 4 + 2 * slot, lun);
      body.put8(mirrorEntry(lun), status);
      body.put8(mirrorEntry(lun) + 1, 1);
    }
  }
}

}  // namespace

void servePairs(Array& array, Storage& storage) {
  const bool wide = array.profile().model() == KX440;
  array.addPage(storage.maxLus() == 128 ? 0x3E31 : 0x3E21, pairEntry(storage.maxLus()))
      .readOnly()
      .onRead([&storage, wide](const Command&, Image& body) {
        renderPairs(storage, storage.maxLus(), wide, body);
      });
  if (!wide) return;
  array.addPage(0x3E3C, mirrorEntry(storage.maxLus()))
      .readOnly()
      .onRead([&storage](const Command&, Image& body) { renderMirrors(storage, body); });
}

void servePairEdits(Array& array, Storage& storage) {
  array.page(0x3E06)
      .onRead([&storage](const Command&, Image& body) {
        renderPairs(storage, kEditableLus, false, body);
      })
      .onWrite([&storage](const Command&, const Image& body) { return storePairs(storage, body); });
}

}  // namespace sim
