// Measures what the library adds to the dialogues and log lines that it cannot do without.
// docs/performance.md explains the figures.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <qelm/all_information.h>
#include <qelm/microcode.h>
#include <qelm/registry.h>
#include <qelm/results.h>

#include "bench/comparison.h"
#include "bench/full_array.h"
#include "bench/java_caller.h"
#include "bench/recording.h"
#include "support/temporary_root.h"

namespace qelm::bench {
namespace {

void check(KXResult result) {
  if (result != QELM_OK) throw std::runtime_error{"a call gave " + std::to_string(result)};
}

void getUnitInformation() {
  UnitInformation information;
  check(KX_GetUnitInformation(kUnit, &information));
}

void getAllInformation() {
  static ArrayAllInformation information;
  check(KX_GetAllInformation(kUnit, &information));
}

void downloadMicrocode() {
  int blocks = 0;
  check(KX_GetMicroDownloadCount(kUnit, &blocks));
  for (int block = 0; block < blocks; ++block) check(KX_MicroDownload(kUnit, block, 0, 0));
}

Work settingTheMapping() {
  const auto mapping = std::make_shared<LuMapping>();
  check(KX_GetLuMappingListAll(kUnit, mapping.get()));
  return [mapping] { check(KX_SetLuMappingListAll(kUnit, mapping.get())); };
}

Comparison withItsReplay(const Work& work) {
  const auto recording = std::make_shared<Recording>(work);
  return {.work = work, .floor = [recording] { recording->replay(); }, .limit = 1.25};
}

Comparison withManyUnits(const std::string& root, const sim::Simulator& simulator) {
  const std::string crowded = root + "/crowded";
  install(crowded, simulator, QELM_MAX_UNITS);
  const auto work = [=] {
    ::setenv("QELM_ROOT_DIR_PATH", crowded.c_str(), 1);
    getUnitInformation();
    ::setenv("QELM_ROOT_DIR_PATH", root.c_str(), 1);
  };
  return {.work = work, .floor = getUnitInformation, .limit = 2};
}

Comparison fromJava(const Work& work, const Work& call) {
  return {.work = work, .floor = call, .limit = 1.25};
}

void peakMemory(benchmark::State& state) {
  const std::string command = "'" QELM_PEAK_MEMORY "' " + std::string{kUnit} + " >peak";
  while (state.KeepRunning()) {
    // NOLINTNEXTLINE(cert-env33-c): the command is a constant
    if (std::system(command.c_str()) != 0) throw std::runtime_error{command + " failed"};
  }
  state.counters["peak_MB"] = std::stod(test::contentOf("peak")) * 1024 / 1e6;
  state.counters["limit"] = 12;
}

void run() {
  const test::TemporaryRoot root;
  sim::Simulator simulator;
  fill(*simulator);
  install(root.path(), simulator, 1);
  putMicrocode(root.path());

  // A comparison is made when it first runs, so that the profile of one holds nothing of the
  // others.
  const auto add = [&](const char* name, auto make) {
    const auto measure = [&simulator, make](benchmark::State& state) {
      static const Comparison comparison = make();
      compare(state, comparison, [&] { simulator->clearLog(); });
    };
    benchmark::RegisterBenchmark(name, measure)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  add("GetUnitInformation", [] { return withItsReplay(getUnitInformation); });
  add("GetAllInformation", [] { return withItsReplay(getAllInformation); });
  add("SetLuMappingListAll", [] { return withItsReplay(settingTheMapping()); });
  add("MicroDownload", [] { return withItsReplay(downloadMicrocode); });
  add("ManyUnits", [&] { return withManyUnits(root.path(), simulator); });
  add("JavaUnitInformation",
      [] { return fromJava(callingFromJava(kGetUnitInformation, kUnit), getUnitInformation); });
  add("JavaAllInformation",
      [] { return fromJava(callingFromJava(kGetAllInformation, kUnit), getAllInformation); });
  add("JavaAllInformationFreshHeap", [] {
    return fromJava(callingFromANewMachine(kGetAllInformation, kUnit), getAllInformation);
  });
  benchmark::RegisterBenchmark("PeakMemory", peakMemory)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
}

// The program's exit status. A failure is told on standard error.
template <class Body>
int statusOf(Body body) {
  try {
    body();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "qelm-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace qelm::bench

int main(int argc, char** argv) {
  using namespace qelm::bench;
  if (argc == 5 && std::string_view{argv[1]} == kServeJava) {
    return statusOf([&] { serveJava({argv[2], argv[3]}, argv[4]); });
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  return statusOf(run);
}
