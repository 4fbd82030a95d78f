/*
 * Gives a fibre array the page with its port entries, and does nothing for other arrays. A KX220
 * has them on page 0x38, one image per controller; the later models have them on a sub-page with a
 * single image. Writes are stored only from the fibre part of the page on.
 */
#include "sim/families/fibre_ports.h"

namespace sim {
namespace {

constexpr size_t kEntryLength = 32;
constexpr size_t kInterface = 29;  // in a port's entry
constexpr size_t kSpeedInEffect = 31;

void seedNames(Image& body, size_t firstEntry, size_t ports) {
  for (size_t port = 0; port < ports; ++port) {
    const size_t entry = firstEntry + kEntryLength * port;
    body.put(entry, Image::fromHex("50000000 00000000  50000000 00000100"));
    // The port number ends both 8-byte names, so they differ by port: port 2 gets ...00000002 and
    // ...00000102.
    for (const size_t lastByte : {7, 15}) body.put8(entry + lastByte, static_cast<int>(port));
  }
}

// The target mapping before the fibre areas differs by controller, so the page has two images.
void serveOnHostPortPage(Array& array) {
  constexpr size_t kFibreAreas = 8200;
  const bool hasFibreAreas = array.profile().revision.at(3) != '0';
  Page& page = array.addPage(0x38, hasFibreAreas ? 32736 : kFibreAreas, Page::Scope::PerController);
  if (!hasFibreAreas) return;
  for (const int controller : {0, 1}) seedNames(page.image(controller), 8456, 8);
  page.onWrite([&page](const Command&, const Image& body) {
    // A write through either controller reaches both images, but leaves each its own target
    // mapping.
    for (const int controller : {0, 1}) page.image(controller).take(body, kFibreAreas);
    return Status{};
  });
}

void serveOnSubPage(Page& page, size_t firstEntry) {
  constexpr size_t kPorts = 4;
  Image& stored = page.image();
  seedNames(stored, firstEntry, kPorts);
  for (size_t port = 0; port < kPorts; ++port) {
    stored.put8(firstEntry + kEntryLength * port + kInterface, 1);
    stored.put8(firstEntry + kEntryLength * port + kSpeedInEffect, 2);
  }
  page.onWrite([&stored, firstEntry](const Command&, const Image& body) {
    // The array's own two bytes of each entry are put back into a copy before it is stored, so a
    // write cannot change them. With entries from byte 8, those of port 1 are bytes 69 and 71.
    Image taken = body;
    for (size_t port = 0; port < kPorts; ++port) {
      for (const size_t own : {kInterface, kSpeedInEffect}) {
        taken.take(stored, firstEntry + kEntryLength * port + own, 1);
      }
    }
    stored.take(taken, firstEntry);
    return Status{};
  });
}

}  // namespace

FibrePorts::FibrePorts(Array& array) {
  const Profile& profile = array.profile();
  if (!profile.fibre()) return;
  switch (profile.model()) {
    case KX220: serveOnHostPortPage(array); break;
    case KX330:
      serveOnSubPage(profile.lu128() ? array.addPage(0x3E2E, 20848) : array.addPage(0x3E14, 16717),
                     8);
      break;
    case KX440: serveOnSubPage(array.addPage(0x3E83, 68000), 16); break;
  }
}

}  // namespace sim
