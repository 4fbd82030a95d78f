/*
 * Serves the tuning sub-pages of a KX440 and adds nothing on other models. The low two bits of
 * byte 13 in a write choose between storing the values sent and going back to defaults, which are
 * zeros.
 */
#include "sim/families/tuning.h"

namespace sim {
namespace {

constexpr size_t kLus = 512;

int defaultMode(const Image& body) { return body.u8(13) & 0x03; }

void applyOnlineTuning(const Image& body, Image& stored) {
  switch (defaultMode(body)) {
    case 0: stored.take(body, 16); break;
    case 1: stored.fill(16, stored.size() - 16, 0); break;
    // Resets one LU's 32 bytes: LU 3 has 48 + 32 * 3 = 144 to 175.
    case 2: stored.fill(48 + 32 * static_cast<size_t>(body.u16(14)), 32, 0); break;
    default: stored.fill(48, 32 * kLus, 0); break;
  }
}

}  // namespace

Tuning::Tuning(Array& array) {
  if (array.profile().model() != KX440) return;
  array.addPage(0x3E39, 1544);

  Page& online = array.addPage(0x3E3A, 48 + 32 * kLus);
  online.onWrite([&stored = online.image()](const Command&, const Image& body) {
    applyOnlineTuning(body, stored);
    return Status{};
  });

  Page& buffer = array.addPage(0x3E3B, 4128);
  buffer.onWrite([&stored = buffer.image()](const Command&, const Image& body) {
    if (defaultMode(body) > 1) return invalidFieldInData();
    // Byte 16 is the reserved size and byte 17 the one in effect. A write leaves byte 17 alone,
    // and the reboot hook below copies the one to the other.
    stored.put8(16, defaultMode(body) == 0 ? body.u8(16) : 0);
    return Status{};
  });
  array.onReboot([&stored = buffer.image()] { stored.put8(17, stored.u8(16)); });
}

}  // namespace sim
