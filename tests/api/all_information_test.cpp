#include "ops/all_information.h"

#include <cstring>
#include <memory>

#include <gmock/gmock.h>
#include <qelm/all_information.h>

#include "core/text.h"
#include "sim/families/host_access.h"
#include "sim/families/identity.h"
#include "sim/families/logins.h"
#include "sim/families/options.h"
#include "sim/families/storage.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

void enable(TestArray& array, const std::vector<int>& options) {
  for (const int code : options) array->family<sim::Options>().enable(code);
}

// The pages read, by name and without the "3E" of a sub-page: "0: 33 /01 1: 33".
std::string pagesRead(TestArray& array) {
  std::string text;
  int controller = -1;
  for (const sim::Command& command : array->commands(Op::ModeSense)) {
    if (command.piece != 0) continue;
    if (command.controller != controller) text += formatText(" %d:", command.controller);
    controller = command.controller;
    text += formatText(command.page > 0xFF ? " /%02X" : " %02X", command.page & 0xFF);
  }
  return text.substr(1);
}

class AllInformation : public testing::Test {
 protected:
  KXResult read() {
    std::memset(all.get(), 0xA5, sizeof *all);
    return KX_GetAllInformation(kUnit, all.get());
  }

  std::unique_ptr<ArrayAllInformation> all = std::make_unique<ArrayAllInformation>();
};

struct Case {
  const char* name;
  sim::Profile profile;
  std::vector<int> options;
  const char* pages;  // from the check of the unit on; a KX220 is also asked for each LU
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }

// clang-format off
const Case kCases[] = {
    {"KX220Scsi", kKX220Scsi, {4},
     "0: 33 33 /01 1: 33 0: 30 35 36 38 39 3A 3B 3C /08 /12 /16 /0C 33 37 31 37 31 37 1: 38 39 3B"},
    {"KX220Fibre", kKX220Fibre, {2},
     "0: 33 33 /01 1: 33 0: 30 35 36 38 39 3A 3B 3C /08 /12 /16 33 37 31 37 31 37 1: 38 39 3B"},
    {"KX330BeforeRunningOptions", {.revision = "0507/A"}, {},
     "0: 33 33 /01 1: 33 0: 30 35 36 38 39 3A 3B 3C /08 /12 /16 1: 38 39 3B"},
    {"KX330Scsi", kKX330Scsi, {1, 8},
     "0: 33 33 /01 1: 33 0: 30 35 36 38 39 3A 3B 3C /08 /12 /16 /21 /18 /25 1: 38 39 3B /18"},
    {"KX330Fibre", kKX330Fibre, {2, 4, 6, 7, 9},
     "0: 33 33 /01 1: 33 0: 30 35 36 38 39 3A 3B 3C /08 /12 /16 /14 /0C /21 /20 /18 /23 /25 "
     "1: 38 39 3B /18"},
    {"KX330WithFreeCommandDevices", {.revision = "055D/A", .dual = false}, {},
     "0: 33 33 /01 30 35 36 38 39 3A 3B 3C /08 /12 /16 /14 /20 /18"},
    {"KX330With128Lus", kKX330With128Lus, {6, 7},
     "0: 33 33 /01 1: 33 0: 30 35 36 /28 39 3A 3B 3C /08 /12 /2F /2E /31 /20 /18 /32 "
     "1: /28 39 3B /18"},
    {"KX440First", {.revision = "0650/A"}, {8},
     "0: 33 33 30 /01 1: 33 0: 35 36 39 3A 3B 3C /08 /12 /83 /16 /18 /34 /80 1: 39 3B"},
    {"KX440BeforeTuning", {.revision = "0651/M", .dual = false}, {2, 6},
     "0: 33 33 30 /01 35 36 39 3A 3B 3C /08 /12 /83 /16 /18 /34 /80 /20 /21 /81"},
    {"KX440", kKX440Fibre, {1, 4, 7, 9, 10},
     "0: 33 33 30 /01 1: 33 0: 35 36 39 3A 3B 3C /08 /12 /83 /16 /18 /34 /80 "
     "/0C /20 /21 /25 /81 /82 /35 /39 /3A /3B 1: 39 3B"},
};
// clang-format on

// Gives the members something to show, and makes the controllers differ.
void seed(TestArray& array) {
  const sim::Model model = array->profile().model();
  auto& storage = array->family<sim::Storage>();
  storage.addLu(0);
  storage.addLu(1, {.capacity = 4096, .currentController = 1});
  if (array->profile().revision.substr(1, 3) >= "559") storage.addLu(40).children = {0};
  storage.pairs = {{0, {.status = 2, .partner = 1}}, {1, {.status = 3, .isCopy = true}}};
  storage.turbo[1] = {.assigned = true, .lun = 1};
  array->family<sim::Logins>().accounts["admin"] = {};

  const auto scribble = [&](sim::PageKey key, size_t from, size_t to) {
    for (int ctl = 0; array->serves(key) && ctl < 2; ++ctl) {
      for (size_t at = from; at < to; ++at) array->page(key).image(ctl).put8(at, at + ctl);
    }
  };
  scribble(0x35, 2, 8);
  scribble(0x3B, 2, array->page(0x3B).image().size());
  scribble(0x3E20, 12, 20);
  for (const sim::PageKey tuning : {0x3E39, 0x3E3A, 0x3E3B}) scribble(tuning, 8, 64);

  if (model != sim::KX440) return;
  auto& hosts = array->family<sim::HostAccess>();
  hosts.addGroup(1, 0, 5, "web").options[0] = 0x2000;
  hosts.addHost(1, 0, "2000000000000001", "2100000000000001", 5);
  hosts.map(1, 0, 5, 3, 40);
  hosts.port(0, 1).lipMode = 1;
}

class AllInformationOf : public AllInformation, public testing::WithParamInterface<Case> {};

// What a function refuses, for the model, the revision or a missing option, stays zero.
TEST_P(AllInformationOf, EqualsTheSingleReadsAndKeepsItsOrderOfPages) {
  TestArray array{GetParam().profile};
  enable(array, GetParam().options);
  seed(array);
  ASSERT_EQ(read(), 0U);
  const std::string pages = pagesRead(array);
  EXPECT_EQ(pages, GetParam().pages);
  EXPECT_EQ(array->changesSent(), 0U);

  const auto single = std::make_unique<ArrayAllInformation>();
  ArrayAllInformation& s = *single;
  const sim::Profile& profile = array->profile();
  const auto wasRead = [&](const char* page) { return pages.find(page) != std::string::npos; };
  for (int ctl = 0; ctl < profile.controllers(); ++ctl) {
    KX_GetUnitCondition(kUnit, ctl, &s.unit_conditions[ctl]);
    KX_GetTargetId(kUnit, ctl, &s.target_id[ctl][0], &s.target_id[ctl][1]);
    KX_GetLANInformation(kUnit, ctl, &s.lan_info[ctl]);
    if (!profile.fibre()) KX_GetSyncControl(kUnit, ctl, &s.sync_ctrl[ctl]);
    if (wasRead("/18")) KX_GetNowWZParam(kUnit, ctl, &s.on_opt[ctl]);
  }
  KX_GetDriveStatus(kUnit, s.drive_status);
  KX_GetDriveInformationAll(kUnit, s.drive_info);
  KX_GetRaidGroups(kUnit, s.raid);
  KX_GetLogicalUnit(kUnit, s.lu);
  KX_GetCouplingInfo(kUnit, &s.lu_coup);
  KX_IntegrationLUInfo(kUnit, &s.integration_lu);
  KX_GetTurboLU(kUnit, &s.turbo_lu);
  KX_GetDiskDriveRestoration(kUnit, &s.rest_info);
  KX_GetPrefetchInformation(kUnit, &s.prefetch_info);
  KX_GetOnlineVerify(kUnit, &s.verify);
  KX_GetFibreInformation(kUnit, &s.fibre_info[0], &s.fibre_info[1]);
  if (wasRead("/0C")) KX_GetUserInformation(kUnit, 0, &s.user_reg_info);
  KX_GetOption(kUnit, s.option);
  KX_GetCommandDevice(kUnit, &s.comdev);
  KX_GetZelkSrcPath(kUnit, &s.zelksrc);
  KX_GetUnitInformation(kUnit, &s.unit_info);
  if (wasRead("/35")) KX_GetHGList(kUnit, &s.hg);
  KX_GetHGOptionAll(kUnit, &s.hgopt);
  KX_GetPortOption(kUnit, &s.portopt);
  KX_GetLuMappingListAll(kUnit, &s.lumap);
  KX_GetWWNInformation(kUnit, &s.wwn);
  KX_GetWWNHGInformation(kUnit, &s.wwnhg);
  KX_GetOnlineSystemParam(kUnit, &s.on_sysparam);
  KX_GetOnlineTuningParam(kUnit, &s.on_tuning);
  KX_GetTuningParam(kUnit, &s.tuning);
  KX_GetUnitIdentifier(kUnit, &s.unit_identifier);
  KX_GetLastLogicalUnit(kUnit, &s.last_lu);
  s.ctrl_condition[1] = !profile.dual;

  // A KX220's own list comes from other pages, which agree with its table in these members.
  for (int lun = 0; profile.model() == sim::KX220 && lun < QELM_MAX_LUS; ++lun) {
    const auto shared = [](const LogicalUnit& lu) {
      return std::tuple{lu.status, lu.capacity, lu.rgNumber, lu.currentCTL};
    };
    EXPECT_EQ(shared(all->lu[lun]), shared(s.lu[lun])) << lun;
    s.lu[lun] = all->lu[lun];
  }

#define EXPECT_SAME(member) \
  EXPECT_EQ(std::memcmp(&all->member, &s.member, sizeof s.member), 0) << #member
  // clang-format off
  EXPECT_SAME(unit_conditions); EXPECT_SAME(drive_status);    EXPECT_SAME(drive_info);
  EXPECT_SAME(raid);            EXPECT_SAME(lu);              EXPECT_SAME(lu_coup);
  EXPECT_SAME(integration_lu);  EXPECT_SAME(turbo_lu);        EXPECT_SAME(target_id);
  EXPECT_SAME(lan_info);        EXPECT_SAME(sync_ctrl);       EXPECT_SAME(rest_info);
  EXPECT_SAME(prefetch_info);   EXPECT_SAME(verify);          EXPECT_SAME(fibre_info);
  EXPECT_SAME(user_reg_info);   EXPECT_SAME(option);          EXPECT_SAME(comdev);
  EXPECT_SAME(on_opt);          EXPECT_SAME(zelksrc);         EXPECT_SAME(unit_info);
  EXPECT_SAME(alert);           EXPECT_SAME(hg);              EXPECT_SAME(hgopt);
  EXPECT_SAME(portopt);         EXPECT_SAME(lumap);           EXPECT_SAME(wwn);
  EXPECT_SAME(wwnhg);           EXPECT_SAME(on_sysparam);     EXPECT_SAME(on_tuning);
  EXPECT_SAME(tuning);          EXPECT_SAME(unit_identifier); EXPECT_SAME(ctrl_condition);
  EXPECT_SAME(last_lu);
  // clang-format on
#undef EXPECT_SAME
}

INSTANTIATE_TEST_SUITE_P(Every, AllInformationOf, testing::ValuesIn(kCases));

TEST_F(AllInformation, PassesOverAControllerThatCannotBeReached) {
  for (const sim::Profile& profile : {kKX330Fibre, kKX440Fibre}) {
    for (const int lost : {0, 1}) {
      SCOPED_TRACE(profile.revision + " without " + std::to_string(lost));
      TestArray array{profile};
      array->family<sim::Storage>().addLu(40);
      array->page(0x39).image().put(2, sim::Image::fromHex("40 10 00 04"));
      array.unplug(lost);
      ASSERT_EQ(read(), 0U);
      EXPECT_THAT(all->ctrl_condition, ElementsAre(lost == 0, lost == 1));
      EXPECT_EQ(all->alert[lost], 0);
      EXPECT_EQ(all->alert[1 - lost], 0x82);
      EXPECT_EQ(all->lu[40].capacity, 2048000U);
      EXPECT_EQ(all->last_lu, 40);

      array.unplug(1 - lost);
      EXPECT_EQ(read(), 0x60000U);
    }
  }
}

TEST_F(AllInformation, LetsController1StepInWhenController0GoesAfterItsCheck) {
  TestArray array;
  array->family<sim::Storage>().addLu(40);
  for (const int lost : {0, 1}) {
    Unit unit{array.record()};
    ASSERT_EQ(unit.initializeController(lost), 0U);
    array.unplug(lost);
    EXPECT_EQ(getAllInformation(unit, *all), lost == 0 ? 0U : 0x60000U);
    EXPECT_THAT(all->ctrl_condition, ElementsAre(1, lost));
    EXPECT_EQ(all->last_lu, lost == 0 ? 40 : -1);
  }
}

TEST_F(AllInformation, EndsAtAnyOtherFailure) {
  TestArray array;
  EXPECT_EQ(KX_GetAllInformation(kUnit, nullptr), 258U);

  array->inject({.page = 0x3B, .controller = 1, .status = sim::check(5, 0x2400)});
  EXPECT_EQ(read(), 0x01052400U);
  EXPECT_THAT(all->ctrl_condition, ElementsAre(0, 0));
  EXPECT_EQ(all->drive_status[0].mount, 1);

  array->family<sim::Identity>().revision[1] = "0559/A";
  EXPECT_EQ(read(), 5U);
  EXPECT_THAT(pagesRead(array), EndsWith("30 /01 1: 33"));
}

TEST_F(AllInformation, AFailingStepKeepsWhatTheStepsBeforeItFilled) {
  TestArray array{kKX330Scsi};
  enable(array, {4});
  array->family<sim::Storage>().addLu(40);
  array->page(0x39).image().put(2, sim::Image::fromHex("40 10 00 04"));
  array->page(0x35).image().put(2, sim::Image::fromHex("81 02 03"));
  array->inject({.page = 0x3E0C, .editReply = sim::cutTo(16 + 7)});  // no user count
  EXPECT_EQ(read(), 0x40000U);

  OnlineVerify verify{};
  ASSERT_EQ(KX_GetOnlineVerify(kUnit, &verify), 0U);
  EXPECT_EQ(std::memcmp(&all->verify, &verify, sizeof verify), 0);
  // The running options, the last LU and the alert word come after the users.
  EXPECT_EQ(all->on_opt[0].ctrl_id.id_rear[0], 0);
  EXPECT_EQ(all->last_lu, -1);
  EXPECT_THAT(all->alert, ElementsAre(0, 0));
}

TEST_F(AllInformation, CopesWithAnEmptyKX220ThatLacksFibreAreas) {
  TestArray array{{.revision = "0450/A"}};
  array->page(0x39).image().put8(5, 0x01);  // the older drive flag
  ASSERT_EQ(read(), 0U);
  EXPECT_EQ(all->fibre_info[0].port[0].node_name[0], 0);
  EXPECT_THAT(all->alert, ElementsAre(0x02, 0x02));
  EXPECT_EQ(all->last_lu, -1);
  EXPECT_EQ(all->lu[511].status, QELM_LU_UNDEFINED);
}

}  // namespace
}  // namespace qelm::test
