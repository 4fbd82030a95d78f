/*
 * Keeps the time as six bytes in the image of the model's clock page.
 */
#include "sim/families/clock.h"

namespace sim {

Clock::Clock(Array& array)
    : onWizardPage_(array.profile().model() == KX220),
      page_(onWizardPage_ ? array.addPage(0x3E03, 532) : array.addPage(0x3E13, 16)),
      offset_(onWizardPage_ ? 520 : 8) {
  set("03 04 01 12 00 00");
  page_.onWrite([this](const Command&, const Image& body) {
    // Bit 4 of byte 7 requests the setting on a KX220, unless bit 6 is set too; later models use
    // bit 7.
    const bool checkOnly = onWizardPage_ && body.bit(7, 6);
    if (body.bit(7, onWizardPage_ ? 4 : 7) && !checkOnly) {
      page_.image().take(body, offset_, kLength);
    }
    return Status{};
  });
}

}  // namespace sim
