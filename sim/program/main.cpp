// Runs one simulated array: prints where its controllers are, one per line, and serves them until
// its standard input ends.
#include <arpa/inet.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <string_view>

#include "sim/families/logins.h"
#include "sim/families/options.h"
#include "sim/families/storage.h"
#include "sim/simulator.h"

namespace {

constexpr std::string_view kUsage =
    "usage: qelm-sim [--revision 0653/A] [--single] [--device-type N] [--serial]\n"
    "                [--option CODE]... [--format-step PERCENT]\n"
    "                [--lus N] [--held-by ADDRESS USER]\n";

uint32_t parseAddress(const char* text) {
  in_addr address{};
  if (::inet_pton(AF_INET, text, &address) != 1) throw std::invalid_argument{"no dotted address"};
  return ntohl(address.s_addr);
}

// Reads all options before it builds the simulator, because the arrays are seeded from the
// profile. An option that lacks its value matches no branch but the last, and is reported as
// unknown.
int run(std::span<char*> arguments) {
  sim::Profile profile;
  sim::Link link = sim::Link::Lan;
  std::vector<int> enabledOptions;
  int formatStep = 0;  // percent for each read of a format's status
  int lus = 0;
  std::optional<sim::Logins::OtherHost> holder;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (option == "--revision" && hasValue) {
      profile.revision = arguments[++i];
    } else if (option == "--device-type" && hasValue) {
      profile.deviceType = std::stoi(arguments[++i]);
    } else if (option == "--option" && hasValue) {
      enabledOptions.push_back(std::stoi(arguments[++i]));
    } else if (option == "--format-step" && hasValue) {
      formatStep = std::clamp(std::stoi(arguments[++i]), 0, 100);
    } else if (option == "--lus" && hasValue) {
      lus = std::stoi(arguments[++i]);
    } else if (option == "--held-by" && i + 2 < arguments.size()) {
      // Braced initializers are evaluated from left to right, so the address is taken before the
      // user.
      holder = {.address = parseAddress(arguments[++i]), .user = arguments[++i]};
    } else if (option == "--single") {
      profile.dual = false;
    } else if (option == "--serial") {
      link = sim::Link::Serial;
    } else {
      throw std::invalid_argument{"unknown option " + std::string{option}};
    }
  }
  // The size is tested first, so that the second character can be read. That character, 4 to 6,
  // selects the model.
  if (profile.revision.size() < 4 || profile.revision[1] < '4' || profile.revision[1] > '6') {
    throw std::invalid_argument{"the revision names no model"};
  }

  sim::Simulator simulator{profile, link};
  for (const int code : enabledOptions) simulator->family<sim::Options>().enable(code);
  // Turns percent into parts of 65536, rounded up. For 1 percent that is 656, and 100 reads come
  // to 65600; with 655 they would stop short at 65500. Zero stays zero.
  simulator->family<sim::Storage>().formatStep = (formatStep * 65536 + 99) / 100;
  for (int lun = 0; lun < lus; ++lun) simulator->family<sim::Storage>().addLu(lun);
  simulator->family<sim::Logins>().otherHost = holder;

  for (int ctl = 0; ctl < profile.controllers(); ++ctl) std::cout << simulator.host(ctl) << '\n';
  // A program that reads these lines through a pipe needs them now, as this one goes on to wait.
  std::cout.flush();
  // The largest count means no limit, so this returns only at the end of input. The simulator is a
  // local of this function and lives until then.
  std::cin.ignore(std::numeric_limits<std::streamsize>::max());
  return 0;
}

}  // namespace

// Errors in the options or the set-up arrive here as exceptions, and end the program with a
// message, the usage text and exit code 1.
int main(int argc, char** argv) {
  try {
    return run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "qelm-sim: " << error.what() << '\n' << kUsage;
    return 1;
  }
}
