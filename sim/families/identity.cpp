/*
 * Fills the status page in two steps: the constructor writes the fixed parts into the page's
 * image, and render() adds at each read what depends on the controller asked and on the public
 * revision and serial. One table row per model gives the offsets, so the same code serves three
 * page formats. A change to the public fields shows at the next read.
 */
#include "sim/families/identity.h"

namespace sim {
namespace {

// Offsets in page 0x33; 0 where the model lacks the field.
struct StatusLayout {
  size_t size, condition, deviceType, controller, revision, partner, serial;
  size_t flash, flashWidth, flashStride, address, addressStride, slots;
};

constexpr StatusLayout kLayouts[] = {
    {240, 2, 9, 0, 191, 218, 0, 224, 3, 3, 98, 4, 7},
    {464, 3, 385, 387, 392, 408, 456, 416, 6, 8, 432, 4, 384},
    {992, 176, 3, 5, 8, 24, 96, 32, 6, 8, 48, 8, 179},
};

// Needs the models numbered without gaps in the order of the rows, KX220 first.
const StatusLayout& layoutOf(const Profile& profile) { return kLayouts[profile.model() - KX220]; }

// Two supplies, two fans and the batteries, all well; from the KX330 on, enclosures and loops too.
void installParts(Model model, Image& body) {
  switch (model) {
    case KX220:
      body.put(1, Image::fromHex("EE 00"));  // the page length has only 8 bits here
      body.put(3, Image::fromHex("03 FF 03 00"));
      body.put8(8, 0x0F);
      body.put8(10, 0x0C);
      break;
    case KX330:
      for (const size_t installed : {6, 19, 27}) body.put8(installed, 0x03);
      body.put8(32, 0x0F);
      break;
    case KX440:
      for (const size_t installed : {192, 224, 256}) body.put8(installed, 0x03);
      body.put8(288, 0x0F);
      break;
  }
}

void seedStatus(const Profile& profile, Image& body) {
  const StatusLayout& at = layoutOf(profile);
  body.put8(at.slots, 2);
  for (size_t ctl = 0; ctl < 2; ++ctl) {
    // The KX220's field holds three characters, so the revision loses its first one. render()
    // leaves this field alone, so a later change of revision does not show here.
    body.putText(at.flash + at.flashStride * ctl, at.flashWidth,
                 profile.model() == KX220 ? profile.revision.substr(1) : profile.revision);
    // Three pairs of values follow each other, one value per controller in each: on a KX330 at 432
    // and 436, 440 and 444, 448 and 452.
    const size_t address = at.address + at.addressStride * ctl;
    body.put32(address, 0xC0000210 + ctl);  // 192.0.2.16 and .17
    body.put32(address + 2 * at.addressStride, 0xFFFFFF00);
    body.put32(address + 4 * at.addressStride, 0xC0000201);
  }
  installParts(profile.model(), body);
}

void seedNames(Image& body) {
  body.putText(16, 4, "K440");
  body.putText(49, 10, "KX440CTLC0");  // eight characters of front name, two of rear name
  body.putText(81, 10, "KX440CTLC1");
}

}  // namespace

// profile_ is declared last and so initialised last, which is why revision and serial are taken
// from array.profile().
Identity::Identity(Array& array)
    : revision{array.profile().revision, array.profile().revision},
      serial(array.profile().model() == KX440 ? "44001234" : "1234"),
      profile_(array.profile()) {
  Page& status = array.addPage(0x33, layoutOf(profile_).size).readOnly();
  seedStatus(profile_, status.image());
  status.onRead([this](const Command& command, Image& body) { render(command.controller, body); });
  array.addPage(0x39, 16).readOnly();
  if (profile_.model() == KX440) seedNames(array.addPage(0x3E34, 112).image());
}

void Identity::render(int controller, Image& body) const {
  const StatusLayout& at = layoutOf(profile_);
  body.putBit(at.condition, 7, profile_.dual);
  body.put8(at.deviceType, profile_.deviceType);
  body.putText(at.revision, 6, revision.at(controller));
  body.putText(at.partner, 6, profile_.dual ? revision.at(1 - controller) : "");
  // Only controller and serial are 0 in some row; without these tests a KX220 would have its byte
  // 0 overwritten.
  if (at.controller) body.put8(at.controller, controller);
  if (at.serial) body.putText(at.serial, profile_.model() == KX440 ? 8 : 4, serial);
}

}  // namespace sim
