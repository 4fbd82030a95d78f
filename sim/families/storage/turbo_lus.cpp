/*
 * Serves page 0x3C, which shows each controller's turbo LU as it is now and as it is reserved. A
 * write replaces the reservations of both controllers and ignores the current fields in the body.
 * Only a reboot copies the reserved pair to the current one, so until then a read can show the two
 * differing.
 */
#include "sim/families/storage/pages.h"

namespace sim {
namespace {

// Where each controller's fields lie.
struct TurboFields {
  size_t flags, lun, reservedFlags, reservedLun;
};

// Indexed by wide, then by controller. The wide rows space the LUNs two bytes apart, at 12 and 14,
// which moves the reserved fields up.
constexpr TurboFields kFields[2][2] = {{{10, 12, 14, 16}, {11, 13, 15, 17}},
                                       {{10, 12, 16, 18}, {11, 14, 17, 20}}};  // KX440

void render(const Storage& storage, bool wide, Image& body) {
  for (size_t ctl = 0; ctl < 2; ++ctl) {
    const TurboFields& at = kFields[wide][ctl];
    body.put8(at.flags, storage.turbo[ctl].assigned ? 0x81 : 0);  // assigned, and in effect
    putNumber(body, at.lun, wide, storage.turbo[ctl].lun);
    body.putBit(at.reservedFlags, 7, storage.reservedTurbo[ctl].assigned);
    putNumber(body, at.reservedLun, wide, storage.reservedTurbo[ctl].lun);
  }
}

Status reserve(Storage& storage, bool wide, const Image& body) {
  const auto sent = [&](const TurboFields& at) {
    return Storage::Turbo{body.bit(at.reservedFlags, 7), getNumber(body, at.reservedLun, wide)};
  };
  storage.reservedTurbo = {sent(kFields[wide][0]), sent(kFields[wide][1])};
  return {};
}

}  // namespace

void serveTurboLus(Array& array, Storage& storage) {
  const bool wide = array.profile().model() == KX440;
  array.addPage(0x3C, array.profile().model() == KX220 ? 240 : 32)
      .onRead([&storage, wide](const Command&, Image& body) { render(storage, wide, body); })
      .onWrite([&storage, wide](const Command&, const Image& body) {
        return reserve(storage, wide, body);
      });
  // The reservation is copied and not cleared, so it holds for later reboots too.
  array.onReboot([&storage] { storage.turbo = storage.reservedTurbo; });
}

}  // namespace sim
