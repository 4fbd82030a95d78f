// The SVP messages themselves: their headers, their lengths, their order, and the replies to link
// requests on a serial line. A scripted peer stands for the array. An input is the choice of a
// call, and then all that the array sends during it: a part for each connection on the LAN, or for
// each opening of a serial link, with a separator behind each. A call on the LAN is also made on a
// serial line, whose result must be the same.
//
// The seeds are whole calls on the simulator, as the library's own trace of them shows what it
// received.
#include <cstdlib>
#include <optional>

#include <qelm/qelm.h>

#include "core/bytes.h"
#include "fuzz/harness.h"
#include "fuzz/scripted_peer.h"
#include "sim/image.h"
#include "support/furnish.h"
#include "support/room.h"
#include "support/temporary_root.h"
#include "support/test_array.h"
#include "unit/registry_line.h"

namespace qelm::fuzz {
namespace {

using test::kUnit;
using test::Room;

constexpr std::string_view kSeparator = "\n--\n";

const sim::Profile kKX440{.revision = "0653/A"};
const sim::Profile kKX330{.revision = "0508/A"};
const sim::Profile kKX220Snmp{.revision = "4409/A", .dual = false};

struct Call {
  const sim::Profile& profile;
  sim::Link link;
  KXResult (*run)();
  void (*prepare)(sim::Array&) = nullptr;  // before the seed is recorded
};

KXResult setWarnings() {
  const WarningInfo info{.report_mode = 3};
  return KX_SetWarningInfo(kUnit, &info);
}

KXResult setSnmpFile() {
  test::putFile("snmp", "community lab\n");
  return KX_SetSnmpConfig(kUnit, "snmp", nullptr);
}

// The first answer is a UNIT ATTENTION, and the command is made again. Its sense data comes with
// the status, or is fetched with a command of its own.
void attendOnce(sim::Array& array, sim::Op op, bool fetched) {
  array.inject({.op = op, .status = sim::unitAttention(), .senseOnRequest = fetched});
}

void attendAndFetch(sim::Array& array) { attendOnce(array, sim::Op::TestUnitReady, true); }
void attend(sim::Array& array) { attendOnce(array, sim::Op::ModeSense, false); }

// Each kind of dialogue: data in, data out, none, both linked; with the status page that most calls
// read first. A page in pieces would not fit into an input.
const Call kCalls[] = {
    {kKX440, sim::Link::Lan, [] { return KX_TestUnitReady(kUnit, 0); }},
    {kKX440, sim::Link::Lan, [] { return KX_GetUnitTime(kUnit, Room{}); }},
    {kKX440, sim::Link::Lan, setWarnings},
    {kKX330, sim::Link::Lan, [] { return KX_FDDTest(kUnit, 0, Room{}); }},
    {kKX440, sim::Link::Lan, [] { return KX_LogicalUnitFormat(kUnit, 0, QELM_FORMAT_START); }},
    {kKX440, sim::Link::Lan, [] { return KX_TestUnitReady(kUnit, 1); }, attendAndFetch},
    {kKX440, sim::Link::Lan, [] { return KX_GetUnitTime(kUnit, Room{}); }, attend},
    {kKX220Snmp, sim::Link::Lan, setSnmpFile},
    {kKX330, sim::Link::Serial, [] { return KX_TestUnitReady(kUnit, 0); }},
    {kKX330, sim::Link::Serial, setWarnings},
    {kKX330, sim::Link::Serial, [] { return KX_FDDTest(kUnit, 0, Room{}); }},
    {kKX330, sim::Link::Serial, [] { return KX_TestUnitReady(kUnit, 1); }, attendAndFetch},
};

// As a call on the simulator would find it, but for the hosts.
void registerScripted(const sim::Profile& profile, sim::Link link) {
  const bool lan = link == sim::Link::Lan;
  UnitParam record{};
  std::string{kUnit}.copy(record.unit_name, sizeof record.unit_name);
  record.connect_type = lan ? QELM_CONNECT_LAN : QELM_CONNECT_RS232C;
  record.kx_type = static_cast<signed char>(profile.model());
  record.unit_conf = profile.dual ? QELM_DUAL : QELM_SINGLE;
  for (int ctl = 0; ctl < profile.controllers(); ++ctl) {
    const std::string host = lan ? kScriptedHosts[ctl] : scriptedLine(ctl);
    host.copy(ctl == 0 ? record.ctl0 : record.ctl1, sizeof record.ctl0);
  }
  test::putFile("utlprm.inf", formatLine(record) + '\n');
}

// What the library received, by the "recv" lines of its trace; each "open" line begins a part.
std::string partsOfTrace(const std::string& trace) {
  constexpr std::string_view kOpen = "  open    ";
  constexpr std::string_view kReceived = "  recv    ";
  std::string seed;
  bool first = true;
  for (size_t at = 0, end = 0; at < trace.size(); at = end + 1) {
    end = trace.find('\n', at);
    const std::string_view line = std::string_view{trace}.substr(at, end - at);
    if (line.find(kOpen) != std::string_view::npos) {
      if (!first) seed += kSeparator;
      first = false;
    } else if (const size_t tag = line.find(kReceived); tag != std::string_view::npos) {
      seed += asText(sim::Image::fromHex(line.substr(tag + kReceived.size())));
    }
  }
  return seed + std::string{kSeparator};
}

std::string recorded(const Call& call) {
  std::optional<sim::Simulator> line;
  sim::Simulator* array = nullptr;
  if (call.link == sim::Link::Lan) {
    array = &useArray(call.profile);
  } else {
    array = &line.emplace(call.profile, call.link);
    test::furnish(**array);
    test::registerAlone(*array);
  }
  if (call.prepare) call.prepare(**array);
  std::filesystem::remove("trace/svplog");
  require(call.run() == 0, "the call succeeds on the simulator");
  return test::contentOf("trace/svplog");
}

KXResult replay(const Call& call, sim::Link link, const std::vector<std::string_view>& parts,
                Links links) {
  setScript(parts, links);
  registerScripted(call.profile, link);
  const KXResult rc = checked(call.run());
  endScript();
  return rc;
}

// A call on the LAN is made again on a serial line whose link requests are all granted, with the
// same messages: nothing else tells the two apart, so both must end alike.
KXResult replay(const Call& call, Input input) {
  std::vector<std::string_view> parts;
  while (!input.empty()) parts.push_back(input.until(kSeparator));
  if (call.link == sim::Link::Serial) return replay(call, call.link, parts, Links::FromParts);
  const KXResult rc = replay(call, call.link, parts, Links::FromParts);
  require(replay(call, sim::Link::Serial, parts, Links::Granted) == rc,
          "a serial line ends a call as the LAN does");
  return rc;
}

}  // namespace

std::vector<std::string> seeds() {
  std::filesystem::create_directory("trace");
  ::setenv("QELM_LOG_DIR_PATH", "trace", 1);
  ::setenv("TELQAN_TRACE_MAX", "1000000", 1);  // no frame is cut
  std::vector<std::string> all;
  for (size_t i = 0; i < std::size(kCalls); ++i) {
    const std::string parts = partsOfTrace(recorded(kCalls[i]));
    require(replay(kCalls[i], Input{parts}) == 0, "the seed makes the same call succeed");
    all.push_back(choice(i) + parts);
  }
  ::unsetenv("TELQAN_TRACE_MAX");
  ::setenv("QELM_LOG_DIR_PATH", "log", 1);
  return all;
}

void run(Input input) {
  const Call& call = input.oneOf(kCalls);
  replay(call, input);
}

}  // namespace qelm::fuzz
