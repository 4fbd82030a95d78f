#include "sim/families/wizard.h"

#include "sim/families/identity.h"

namespace sim {
namespace {

// A write sets the bytes from 8 up to `end`. Between there and the sum lie what belongs to the
// hardware, and the KX220's clock.
struct Shape {
  size_t size, end, sum;
};

// Offsets in the system's page; 0 where the model lacks the field.
struct SystemLayout {
  Shape shape;
  size_t versions, vendor, scsiProduct, fibreProduct, serial, webTitle;
  const char* product;
};

constexpr SystemLayout kSystemLayouts[] = {
    {{532, 520, 528}, 56, 72, 88, 104, 136, 0, "KX220"},
    {{528, 520, 520}, 24, 40, 56, 72, 104, 232, "KX330"},
    {{528, 520, 520}, 24, 40, 0, 72, 104, 232, "KX440"},
};

// The same for a controller's page. The bitmap of target IDs is counted from a port's block.
struct ControllerLayout {
  Shape shape;
  size_t ports, bitmap, name, address, ether;
};

constexpr ControllerLayout kControllerLayouts[] = {
    {{4548, 4536, 4544}, 4, 4, 4248, 4264, 4536},
    {{4548, 4536, 4544}, 2, 12, 2136, 2152, 4536},
    {{544, 520, 528}, 0, 0, 0, 88, 520},
};

Image& serve(Array& array, PageKey key, Wizard::Set set, const Shape& shape) {
  constexpr int kCheckOnlyBit = 6;
  Page& page = array.addPage(key, shape.size).summedAt(shape.sum);
  if (set == Wizard::Set::Second) return page.readOnly().image();

  page.onWrite([&page, shape](const Command&, const Image& body) {
    if (!body.bit(7, kCheckOnlyBit)) page.image().put(8, body.slice(8, shape.end - 8));
    return Status{};
  });
  return page.image();
}

// Dual active or single, with stripes of 64 KB; a KX220 with drives of 72 GB throughout.
void seedSystem(const Profile& profile, const SystemLayout& at, Image& body) {
  if (profile.model() == KX220) {
    body.putBit(10, 7, profile.dual);
    for (size_t lastLba = 24; lastLba <= 48; lastLba += 4) body.put32(lastLba, 0x08593DB7);
  } else {
    body.putBit(12, 6, !profile.dual);
  }
  body.put8(13, 3);
  body.putText(at.versions, 4, "0102");
  body.putText(at.vendor, 8, "QELM");
  if (at.scsiProduct) body.putText(at.scsiProduct, 16, at.product);
  body.putText(at.fibreProduct, 16, at.product + std::string{"F"});
  if (at.webTitle) body.putText(at.webTitle, 32, "Array");
}

// Whether the cabinet has the port of that block.
bool hasPort(const Profile& profile, size_t port) {
  if (profile.model() == KX330) return port == 0 || (profile.fibre() && profile.deviceType != 1);
  if (profile.deviceType == 3) return port >= 2;
  return !profile.fibre() || port % 2 == 0;
}

// Each SCSI port is on target ID 0, and each fibre port maps LUN 0 to LU 0.
void seedPorts(const Profile& profile, const ControllerLayout& at, Image& body) {
  body.putBit(8, 6, profile.fibre());
  for (size_t port = 0; port < at.ports; ++port) {
    const size_t block = 24 + 1056 * port;
    body.fill(block + 16, 16 + 16 * 64, 0xFF);
    body.putBit(block, 7, profile.fibre());
    if (!hasPort(profile, port)) continue;
    if (profile.fibre()) {
      body.put8(block + 32 + 15 * 64, 0);
    } else {
      body.put16(block + at.bitmap, 0x0001);
    }
  }
  if (profile.lu128()) body.fill(2168, 2048, 0xFF);
  if (!profile.fibre()) body.put(4542, Image::fromHex(at.ports == 4 ? "12 33" : "32"));
}

void seedController(const Profile& profile, const ControllerLayout& at, int number, Image& body) {
  body.putBit(8, 7, true);  // the LAN is connected
  body.put32(at.address, 0xC0000210 + number);
  body.put32(at.address + 4, 0xFFFFFF00);
  body.put32(at.address + 8, 0xC0000201);
  body.put(at.ether, Image::fromHex("02 00 5E 00 53"));
  body.put8(at.ether + 5, 0x10 + number);
  if (profile.model() == KX440) return;

  body.putText(at.name, 8, "KX220-00");  // what stands there while the identifier is disabled
  body.putText(at.name + 8, 2, "C" + std::to_string(number));
  seedPorts(profile, at, body);
}

}  // namespace

Wizard::Wizard(Array& array) : array_(array) {
  const Profile& profile = array.profile();
  const SystemLayout& systemAt = kSystemLayouts[profile.model() - KX220];
  const ControllerLayout& controllerAt = kControllerLayouts[profile.model() - KX220];

  for (const Set set : {Set::First, Set::Second}) {
    Image& body = serve(array, systemPage(set), set, systemAt.shape);
    seedSystem(profile, systemAt, body);
    body.putText(systemAt.serial, 8, array.family<Identity>().serial);
    for (int number = 0; number < profile.controllers(); ++number) {
      seedController(profile, controllerAt, number,
                     serve(array, controllerPage(number, set), set, controllerAt.shape));
    }
  }
}

PageKey Wizard::controllerPage(int controller, Set set) const {
  if (array_.profile().lu128()) return (set == Set::First ? 0x3E29 : 0x3E2C) + controller;
  return (set == Set::First ? 0x3E04 : 0x3E0A) + controller;
}

}  // namespace sim
