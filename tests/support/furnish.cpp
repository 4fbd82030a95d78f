#include "support/furnish.h"

#include <numeric>

#include "sim/families/host_access.h"
#include "sim/families/logins.h"
#include "sim/families/memory.h"
#include "sim/families/options.h"
#include "sim/families/storage.h"
#include "sim/families/traces.h"

namespace qelm::test {
namespace {

void furnishStorage(sim::Array& array) {
  auto& storage = array.family<sim::Storage>();
  storage.addLu(0);
  storage.addLu(1, {.capacity = 4096, .currentController = array.profile().controllers() - 1});
  storage.addLu(2, {.group = 1, .condition = sim::Storage::kUnformatted});
  storage.startFormat(2);
  storage.turbo[0] = {.assigned = true, .lun = 0};
  storage.pairs = {{0, {.status = 2, .partner = 1}}, {1, {.status = 2, .isCopy = true}}};
  if (array.profile().model() == sim::KX220) return;
  storage.addLu(3);
  storage.addLu(4).children = {3};
  storage.mirrored[0].mirrors = {{.lun = 1, .status = 2}};
}

void furnishHosts(sim::HostAccess& hosts) {
  hosts.port(0, 0).lunSecurity = 1;
  hosts.addGroup(0, 0, 5, "web").options[0] = 0x2000;
  hosts.addHost(0, 0, "2000000000000001", "2100000000000001", 5).nickname = "db one";
  hosts.addHost(0, 0, "2000000000000002", "2100000000000002").bitmap.put8(0, 0xF4);
  hosts.map(0, 0, 5, 3, 1);
}

void furnishRecordings(sim::Array& array) {
  constexpr int kWebTrace = 27;
  auto& traces = array.family<sim::Traces>();
  traces.dump[0] = sim::Image(600, 0x11);
  for (int kind = 0; kind <= 13; ++kind) traces.trace[{.kind = kind}] = traceRing();
  traces.trace[{.kind = kWebTrace}] = sim::Image(640, 'w');

  sim::Image segments(16384);
  segments.put32(96, 16);   // hash entries
  segments.put32(832, 30);  // segments
  auto& memory = array.family<sim::Memory>();
  memory.pin = memory.vrs = memory.store(4096, segments);
}

}  // namespace

void furnish(sim::Array& array) {
  const bool isKX220 = array.profile().model() == sim::KX220;
  const auto [firstOption, lastOption] = isKX220 ? std::pair{2, 4} : std::pair{1, 11};
  for (int code = firstOption; code <= lastOption; ++code)
    array.family<sim::Options>().enable(code);
  array.family<sim::Logins>().accounts["admin"] = {};
  furnishStorage(array);
  furnishRecordings(array);
  if (array.profile().model() == sim::KX440) furnishHosts(array.family<sim::HostAccess>());
}

sim::Image traceRing() {
  sim::Image ring = sim::Image::fromHex("00000000 00000003 00000060 00000001");
  sim::Image slots(3 * 0x60);
  std::iota(slots.begin(), slots.end(), 0x48);
  ring.append(slots);
  return ring;
}

}  // namespace qelm::test
