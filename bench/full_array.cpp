#include "bench/full_array.h"

#include <sstream>
#include <string>

#include <qelm/all_information.h>

#include "sim/families/host_access.h"
#include "sim/families/options.h"
#include "sim/families/storage.h"
#include "support/temporary_root.h"

namespace qelm::bench {
namespace {

namespace fs = std::filesystem;
using test::putFile;

constexpr int kOptions = 11;
constexpr int kRows = 15;
constexpr int kRaidGroups = 45;
constexpr int kLus = 512;
constexpr int kUnitGroups = 200;

void fillStorage(sim::Array& array) {
  constexpr int kWidth = 4;
  array.family<sim::Drives>().fillRows(kRows);
  auto& storage = array.family<sim::Storage>();
  for (int group = 0; group < kRaidGroups; ++group) {
    storage.addGroup(group,
                     {.port = group / kRows * kWidth, .row = group % kRows, .width = kWidth});
  }
  for (int lun = 0; lun < kLus; ++lun) storage.addLu(lun, {.group = lun % kRaidGroups});
}

void fillPort(sim::HostAccess& access, int ctl, int port) {
  for (int group = 0; group < QELM_HOST_GROUPS; ++group) {
    const std::string number = std::to_string(1000 + group);
    access.addGroup(ctl, port, group, "G" + number);
    access.addHost(ctl, port, "200000000000" + number, "210000000000" + number, group);
    for (int lun = 0; lun < QELM_HOST_LUNS; ++lun) {
      access.map(ctl, port, group, lun, (group + lun) % kLus);
    }
  }
}

}  // namespace

void fill(sim::Array& array) {
  for (int code = 1; code <= kOptions; ++code) array.family<sim::Options>().enable(code);
  fillStorage(array);
  for (const int ctl : {0, 1}) {
    for (const int port : {0, 1}) fillPort(array.family<sim::HostAccess>(), ctl, port);
  }
}

void install(const fs::path& root, const sim::Simulator& simulator, int units) {
  fs::copy(QELM_STARTING_ROOT, root);
  fs::create_directory(root / "log");

  std::ostringstream registry;
  for (int n = 1; n <= units; ++n) {
    registry << (n == units ? kUnit : "array-" + std::to_string(n)) << "; room-" << n % kUnitGroups
             << "; LAN; KX440; DUAL; ON; " << simulator.host(0) << "; " << simulator.host(1)
             << '\n';
  }
  putFile(root / "utlprm.inf", registry.str());
}

void putMicrocode(const fs::path& root) {
  const fs::path files = root / "micro";
  putFile(files / "PRGMAG.DAT", std::string(16, 'r') + "0654/A" + std::string(490, 'r'));
  putFile(files / "OVLIDX.DAT", std::string(2048, 'i'));
  putFile(files / "MAINPRG.DAT", std::string(3'000'000, 'm'));
  putFile(files / "FM1MAIN.DAT", std::string(250'000, 'f'));
  for (const std::string overlay : {"00", "01", "02", "03", "04", "05", "08", "09", "10"}) {
    putFile(files / ("OVLPG" + overlay + ".DAT"), std::string(100'000, 'o'));
  }
}

}  // namespace qelm::bench
