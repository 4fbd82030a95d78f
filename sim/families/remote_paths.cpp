/*
 * Turns a registration request on one page into the partner report on another. The state lives in
 * the report page's image alone: an accepted request clears the partner part, and mode 0 fills it
 * again through the function in the model's layout. The array's own serial comes from Identity at
 * each read, so a change to it shows.
 */
#include "sim/families/remote_paths.h"

#include "sim/families/identity.h"

namespace sim {
namespace {

constexpr int kNormal = 1;

void registerOnKX330(const Image& request, Image& state) {
  state.put8(16, 1);
  state.put(19, request.slice(11, 9));  // detect ID, serial and sequence number
  for (size_t path = 0; path < 2; ++path) {
    // Such a path stays cleared. For the second path byte 25 decides, and bytes 26 to 29 go to 38.
    if (request.u8(20 + 5 * path) == 0) continue;
    state.put8(32 + 5 * path, kNormal);
    state.put(33 + 5 * path, request.slice(21 + 5 * path, 4));
  }
}

void registerOnKX440(const Image& request, Image& state) {
  state.put8(32, 1);
  state.put(36, request.slice(20, 12));  // sequence and serial number
  for (size_t path = 0; path < 2; ++path) {
    if (request.u8(32 + 16 * path) == 0) continue;
    state.put8(48 + 16 * path, kNormal);
    state.put(49 + 16 * path, request.slice(33 + 16 * path, 3));
  }
}

struct Layout {
  size_t requestSize, stateSize, serial, serialWidth, sequence, partners;
  void (*registerPartner)(const Image& request, Image& state);
};

constexpr Layout kKX330Layout{32, 269, 8, 4, 12, 16, registerOnKX330};
constexpr Layout kKX440Layout{64, 416, 12, 8, 8, 32, registerOnKX440};

}  // namespace

RemotePaths::RemotePaths(Array& array) {
  if (array.profile().model() == KX220) return;
  // Both layouts are static, so the handlers can refer to them after the constructor has ended.
  const Layout& at = array.profile().model() == KX330 ? kKX330Layout : kKX440Layout;

  Page& report = array.addPage(0x3E25, at.stateSize).readOnly();
  report.image().putText(at.sequence, 4, "0001");
  report.onRead([&at, &identity = array.family<Identity>()](const Command&, Image& body) {
    body.putText(at.serial, at.serialWidth, identity.serial);
  });

  array.addPage(0x3E24, at.requestSize)
      .onWrite([&at, &state = report.image()](const Command&, const Image& request) {
        const int mode = request.u8(8);
        if (mode > 1) return invalidFieldInData();
        // The array's own serial and sequence number lie before at.partners and so survive.
        state.fill(at.partners, at.stateSize - at.partners, 0);
        if (mode == 0) at.registerPartner(request, state);
        return Status{};
      });
}

}  // namespace sim
