// An array's replies under the reading calls. An input chooses an array, a call and its number
// argument; the rest damages the simulator's own replies. So a few bytes reach deep into a page of
// half a megabyte, behind five replies that must be sound.
#include <algorithm>
#include <map>

#include <qelm/qelm.h>

#include "fuzz/harness.h"
#include "support/room.h"
#include "support/test_array.h"

namespace qelm::fuzz {
namespace {

using test::kUnit;
using test::Room;

const sim::Profile kProfiles[] = {{.revision = "0403/A", .dual = false},
                                  {.revision = "445B/A"},
                                  {.revision = "050F/A", .deviceType = 1},
                                  {.revision = "055F/A", .dual = false},
                                  {.revision = "355F/A"},
                                  {.revision = "0650/A", .dual = false},
                                  {.revision = "0653/C"},
                                  {.revision = "0507/A", .dual = false}};

struct Arguments {
  int n;  // a logical unit, a kind, a page or the like
  const sim::Profile& profile;

  int ctl() const { return n & 1; }
};

using Call = KXResult (*)(Arguments);

KXResult readAndPrintPerformance(Arguments) {
  std::vector<StatisticalCommand> samples(4);
  if (KXResult rc = checked(KX_GetPerformance(kUnit, &samples[0], &samples[2]))) return rc;
  if (KXResult rc = checked(KX_GetPerformance(kUnit, &samples[1], &samples[3]))) return rc;
  const std::vector<unsigned char> everyLu(QELM_MAX_LUS, 1);
  checked(KX_PerformanceOutputLU(kUnit, "out", &samples[0], &samples[1], &samples[2], &samples[3],
                                 1, everyLu.data(), QELM_OUTPUT_NEW));
  return KX_PerformanceOutput(kUnit, "out", &samples[0], &samples[1], &samples[2], &samples[3]);
}

#define CALL(function, ...) \
  []([[maybe_unused]] Arguments a) { return function(kUnit, __VA_ARGS__); }

const Call kCalls[] = {
    CALL(KX_AlertCheck, a.ctl(), Room{}),
    CALL(KX_CheckLogin, a.ctl(), Room{}),
    CALL(KX_ConfigExport, "out"),
    CALL(KX_CreateTraceFile, 0, a.n, 0, "out"),
    CALL(KX_CreateTraceFile2, QELM_MEMORY_AREA_VRS, "out"),
    CALL(KX_DriveReconstructInformation, a.n / 16, a.n % 16, Room{}),
    CALL(KX_FDDTest, a.ctl(), Room{}),
    CALL(KX_GetAllInformation, Room{}),
    CALL(KX_GetAutoDump, a.ctl(), Room{}),
    CALL(KX_GetCommandDevice, Room{}),
    CALL(KX_GetCouplingInfo, Room{}),
    CALL(KX_GetDiskDriveRestoration, Room{}),
    CALL(KX_GetDriveInformation, a.n % 16, a.n / 16, Room{}),
    CALL(KX_GetDriveInformationAll, Room{QELM_MAX_DRIVES}),
    CALL(KX_GetDriveStatus, Room{QELM_MAX_DRIVES}),
    CALL(KX_GetFibreInformation, Room{}, Room{}),
    CALL(KX_GetFormatStatusList, Room{}),
    CALL(KX_GetHGList, Room{}),
    CALL(KX_GetHGOption, 0, 0, a.n, Room{}),
    CALL(KX_GetHGOptionAll, Room{}),
    CALL(KX_GetIntegrationPinInfo, Room{}),
    CALL(KX_GetLANInformation, a.ctl(), Room{}),
    CALL(KX_GetLastLogicalUnit, Room{}),
    CALL(KX_GetLogicalUnit, Room{QELM_MAX_LUS}),
    CALL(KX_GetLogicalUnit1, a.n, Room{}),
    CALL(KX_GetLoginUser, a.ctl(), Room{QELM_HOLDER_SIZE}),
    CALL(KX_GetLuMappingList, 0, 0, a.n, Room{}, Room{}),
    CALL(KX_GetLuMappingListAll, Room{}),
    CALL(KX_GetNowWZParam, a.ctl(), Room{}),
    CALL(KX_GetOnlineSystemParam, Room{}),
    CALL(KX_GetOnlineTuningParam, Room{}),
    CALL(KX_GetOnlineVerify, Room{}),
    CALL(KX_GetOption, Room{QELM_MAX_OPTIONS}),
    CALL(KX_GetPairLuInfo, Room{}),
    CALL(KX_GetPinInfo, a.n, Room{}),
    CALL(KX_GetPinInfo2, Room{QELM_MAX_LUS}),
    CALL(KX_GetPinInfoGetTime, a.n, Room{}),
    CALL(KX_GetPortOption, Room{}),
    CALL(KX_GetPrefetchInformation, Room{}),
    CALL(KX_GetRaidGroups, Room{QELM_MAX_RAID_GROUPS}),
    CALL(KX_GetStatisticalInformation, 0, Room{}),
    CALL(KX_GetSyncControl, a.ctl(), Room{}),
    CALL(KX_GetTargetId, a.ctl(), Room{}, Room{}),
    CALL(KX_GetThreshold, Room{}),
    CALL(KX_GetTraceText, 0, a.n, 0, Room{QELM_TRACE_TEXT_SIZE}),
    CALL(KX_GetTuningParam, Room{}),
    CALL(KX_GetTurboLU, Room{}),
    CALL(KX_GetUnitCondition, a.ctl(), Room{}),
    CALL(KX_GetUnitIdentifier, Room{}),
    CALL(KX_GetUnitInformation, Room{}),
    CALL(KX_GetUnitTime, Room{}),
    CALL(KX_GetUserInformation, a.ctl(), Room{}),
    CALL(KX_GetWWNHGInformation, Room{}),
    CALL(KX_GetWWNInformation, Room{}),
    CALL(KX_GetWarningInfo, Room{}),
    CALL(KX_GetWebTrace, Room{}),
    CALL(KX_GetWizardParam, a.profile.revision.c_str(), a.profile.deviceType, Room{}),
    CALL(KX_GetZelkSrcPath, Room{}),
    CALL(KX_IntegrationLUInfo, Room{}),
    CALL(KX_LogicalUnitFormatStatus, a.n, Room{}),
    CALL(KX_LogicalUnitFormatStatusList, Room{}),
    CALL(KX_ModeSense, 0x3E, a.n, 0, "out"),
    CALL(KX_OutputAutoDump, a.ctl(), "out"),
    CALL(KX_RaidLuExport, "out"),
    CALL(KX_RgLuFileOutput, "out"),
    CALL(KX_SnmpConfigOutput, "out", "out2"),
    CALL(KX_SystemParamExport, "out", a.n & 1, a.n & 2),
    CALL(KX_TestUnitReady, a.ctl()),
    readAndPrintPerformance,
};

#undef CALL

struct Damage {
  enum Kind {
    Body,      // bytes of a mode page, whose check sum then fits again
    BodyRun,   // the same with 64 bytes for each
    Reply,     // bytes of any reply, header included
    ReplyRun,  // the same with 64 bytes for each
    Length,    // the reply is cut or padded
    Promise,   // more is announced than sent
    Refusal,   // the bytes lie over sense data
    kKinds
  };

  explicit Damage(Input& input)
      : kind(input.number() % kKinds),
        dialogue(input.number()),
        offset(input.number(1 + input.number() % 3)),
        bytes(input.bytes(1 + input.number() % 8)) {}

  void overwrite(sim::Image& image) const {
    if (image.empty()) return;
    const size_t repeats = kind == BodyRun || kind == ReplyRun ? 64 : 1;
    const size_t at = offset % image.size();
    const size_t count = std::min(repeats * bytes.size(), image.size() - at);
    for (size_t i = 0; i < count; ++i) image[at + i] = bytes[i % bytes.size()];
  }

  unsigned kind;
  unsigned dialogue;
  unsigned offset;
  std::string_view bytes;
};

// A reply that says "there is more" could keep a call going for 65536 dialogues.
constexpr size_t kMaxDialogues = 100;

// By dialogue. The simulator's threads read it while a call runs.
std::vector<Damage> damages[kMaxDialogues];

void damageBodies(sim::Array& array) {
  const auto render = [&array](const sim::Command&, sim::Image& body) {
    for (const Damage& damage : damages[(array.commands().size() - 1) % kMaxDialogues]) {
      if (damage.kind == Damage::Body || damage.kind == Damage::BodyRun) damage.overwrite(body);
    }
  };
  for (sim::PageKey page = 0; page <= 0x3EFF; ++page) {
    if (array.serves(page)) array.page(page).onRead(render);
  }
}

// Of the sound call, and at least 1; so that no damage is spent on a dialogue that never comes.
size_t dialoguesOf(Call call, Arguments arguments) {
  static std::map<std::tuple<Call, const sim::Profile*, int>, size_t> known;
  size_t& count = known[{call, &arguments.profile, arguments.n}];
  if (count == 0) {
    sim::Simulator& array = useArray(arguments.profile, damageBodies);
    checked(call(arguments));
    count = std::max<size_t>(array->commands().size(), 1);
  }
  return count;
}

sim::Fault faultOf(const std::vector<Damage>& ofDialogue) {
  sim::Fault fault;
  fault.editReply = [&ofDialogue](sim::Image& reply) {
    for (const Damage& damage : ofDialogue) {
      if (damage.kind == Damage::Reply || damage.kind == Damage::ReplyRun) damage.overwrite(reply);
      if (damage.kind == Damage::Length) reply.resize(damage.offset % 0x10000);
    }
  };
  for (const Damage& damage : ofDialogue) {
    if (damage.kind == Damage::Promise) fault.announceExtra = static_cast<int>(damage.offset);
    if (damage.kind != Damage::Refusal) continue;
    if (!fault.status) fault.status = sim::invalidFieldInCommand();
    damage.overwrite(fault.status->sense);
    fault.senseOnRequest = damage.offset % 0x100 >= 0x80;
  }
  return fault;
}

}  // namespace

// Each call on each array that serves it, with damage to the last reply.
std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (size_t p = 0; p < std::size(kProfiles); ++p) {
    for (size_t call = 0; call < std::size(kCalls); ++call) {
      for (const int n : {2, 0}) {
        sim::Simulator& array = useArray(kProfiles[p], damageBodies);
        if (kCalls[call]({n, kProfiles[p]}) != 0) continue;
        const std::string damage = choice(Damage::Reply) + choice(array->commands().size() - 1) +
                                   choice(0) + choice(32) + choice(0) + choice(1);
        all.push_back(choice(p) + choice(call) + choice(n) + damage);
        break;
      }
    }
  }
  return all;
}

void run(Input input) {
  const sim::Profile& profile = input.oneOf(kProfiles);
  const auto call = input.oneOf(kCalls);
  const auto n = static_cast<int>(input.number());
  const size_t dialogues = std::min(dialoguesOf(call, {n, profile}), kMaxDialogues);
  sim::Simulator& array = useArray(profile, damageBodies);

  while (!input.empty()) {
    const Damage damage{input};
    damages[damage.dialogue % dialogues].push_back(damage);
  }
  for (const auto& ofDialogue : damages) array->inject(faultOf(ofDialogue));
  array->inject({.times = sim::kAlways, .hangUpAt = 0});

  checked(call({n, profile}));
  array->clearFaults();  // and waits for the last dialogue
  for (auto& ofDialogue : damages) ofDialogue.clear();
}

}  // namespace qelm::fuzz
