/*
 * Sets up pages 0x35 and 0x3B as stored bytes. Page 0x35 gets no hook here, while 0x3B is seeded
 * for each controller and has a writer that stores chosen stretches only.
 */
#include "sim/families/system_settings.h"

namespace sim {
namespace {

void seed(const Profile& profile, int controller, Image& body) {
  body.put(12, Image::fromHex("0080 0080 0080 0000 01 20"));
  for (size_t at = 26; at < 54; at += 2) body.put16(at, 50);
  body.put32(207, 0xC0000210 + controller);  // 192.0.2.16 and .17
  body.put32(211, 0xFFFFFF00);
  body.put32(215, 0xC0000201);
  body.put(219, Image::fromHex("02 00 5E 00 53"));
  // The sixth byte of the Ethernet address that starts at 219, so that the two controllers differ.
  body.put8(224, 0x10 + controller);
  body.put8(225, 0x01);
  if (!profile.fibre()) body.put16(226, profile.model() == KX220 ? 0x2222 : 0x2000);
}

}  // namespace

SystemSettings::SystemSettings(Array& array) {
  array.addPage(0x35, 8);

  Page& page = array.addPage(0x3B, 240, Page::Scope::PerController);
  for (const int controller : {0, 1}) seed(array.profile(), controller, page.image(controller));
  page.onWrite([&page](const Command& command, const Image& body) {
    // Bytes 12 to 53 are common to both controllers; the stretches below go only to the one that
    // got the command. Bytes outside them, such as the Ethernet address at 219, are not changed by
    // this writer.
    for (const int controller : {0, 1}) page.image(controller).take(body, 12, 42);
    Image& own = page.image(command.controller);
    own.take(body, 207, 12);  // the three addresses
    own.take(body, 225, 1);   // LAN connect and DHCP
    own.take(body, 228, 7);   // the rates, and which are set by hand
    return Status{};
  });
}

}  // namespace sim
