/*
 * Serves sub-page 3E20 on models after the KX220; a write is stored from byte 12 on.
 */
#include "sim/families/command_devices.h"

namespace sim {

CommandDevices::CommandDevices(Array& array) {
  if (array.profile().model() == KX220) return;
  Page& page = array.addPage(0x3E20, 32);
  page.onWrite([&page](const Command&, const Image& body) {
    page.image().take(body, 12);
    return Status{};
  });
}

}  // namespace sim
