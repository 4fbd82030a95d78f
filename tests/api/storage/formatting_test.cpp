/*
 * Checks starting a format and following its progress, for one LU and for the whole list. Each
 * test sets up LUs in the simulated storage, issues a call, and then looks at the controller, LU
 * and command bytes that arrived. It also moves the simulated format along or makes it fail, to
 * see how each state is reported. Many checks go through progressOf(), which folds percentage and
 * result code into one number.
 */
#include <qelm/formatting.h>

#include "storage_array.h"

namespace qelm::test {
namespace {

// Owned by controller 1, so that a format sent to controller 0 by default is noticed.
const Storage::Lu kFreshOnController1{.defaultController = 1,
                                      .currentController = 1,
                                      .condition = Storage::kUnformatted,
                                      .format = {.state = Storage::Format::kNotStarted}};

// The percentage, or the result code of a failure.
int progressOf(int lun) {
  // Would show through if a call succeeded without setting the percentage.
  int percent = -7;
  const KXResult rc = KX_LogicalUnitFormatStatus(kUnit, lun, &percent);
  // The two cannot be confused: percentages end at 100 and the result codes seen here start at
  // 258.
  return rc == 0 ? percent : static_cast<int>(rc);
}

TEST(Format, RunsOnTheOwningControllerAndShowsItsProgress) {
  for (const auto& [profile, lun] :
       {std::pair{kKX220Scsi, 7}, {kKX330Fibre, 7}, {kKX330With128Lus, 100}, {kKX440Fibre, 300}}) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    array.storage().addLu(lun, kFreshOnController1);
    // Before its format an LU counts as 0 percent on a KX440, while the other models report 770.
    EXPECT_EQ(progressOf(lun), profile.model() == sim::KX440 ? 0 : 770);
    EXPECT_EQ(progressOf(lun + 1), 769);
    EXPECT_EQ(KX_LogicalUnitFormat(kUnit, lun + 1, QELM_FORMAT_START), 769U);
    EXPECT_EQ(KX_LogicalUnitFormat(kUnit, array.storage().maxLus(), 2), 258U);
    EXPECT_EQ(array->changesSent(), 0U);

    ASSERT_EQ(KX_LogicalUnitFormat(kUnit, lun, QELM_FORMAT_START), 0U);
    const sim::Command format = array->commands(Op::FormatUnit).at(0);
    EXPECT_THAT(std::tuple(format.controller, format.lun, format.cdb.hex(0, 2)),
                FieldsAre(1, lun, "04 10"));
    // Progress is in parts of 65536. A running format shows at least 1, although 100 parts are
    // 0.15 percent, and 65535 parts are cut to 99, so 100 is kept for a finished one.
    for (const auto& [progress, percent] : {std::pair{100, 1}, {32768, 50}, {65535, 99}}) {
      array.storage().lu(lun).format.progress = progress;
      EXPECT_EQ(progressOf(lun), percent);
    }
    array.storage().failFormat(lun, 3, 0x1100);
    EXPECT_EQ(progressOf(lun), 770);

    ASSERT_EQ(KX_LogicalUnitFormat(kUnit, lun, QELM_FORMAT_WAIT), 0U);
    // Byte 1 is 00 when the call waits for the end and 10 when it only starts the format.
    EXPECT_EQ(array->commands(Op::FormatUnit).at(1).cdb.hex(0, 2), "04 00");
    EXPECT_EQ(progressOf(lun), 100);
    EXPECT_EQ(readLu(lun).status, QELM_LU_NORMAL);
    array.storage().lu(lun).condition = Storage::kRegressed;
    EXPECT_EQ(progressOf(lun), 100);
    array.storage().lu(lun).condition = Storage::kDetached;
    EXPECT_EQ(progressOf(lun), 770);
  }
}

// The LU belongs to controller 1 in both rows. From 0406/A on the table expects START_ANYWHERE to
// go to controller 0, while 0405/A still sends it to the owner.
TEST(Format, NeedsTheOwnerUnlessAnyControllerWillDo) {
  for (const auto& [revision, controller] : {std::pair{"0405/A", 1}, {"0406/A", 0}}) {
    StorageArray array{{.revision = revision}};
    array.storage().addLu(0, kFreshOnController1);
    EXPECT_EQ(KX_LogicalUnitFormat(kUnit, 0, QELM_FORMAT_START_ANYWHERE), 0U);
    EXPECT_EQ(array->commands(Op::FormatUnit).at(0).controller, controller);
  }
  {
    StorageArray array{{.dual = false}};
    array.storage().addLu(0, kFreshOnController1);
    // The owner, controller 1, does not exist in this array, so the call fails with 269.
    EXPECT_EQ(KX_LogicalUnitFormat(kUnit, 0, 1), 269U);
  }
  StorageArray array;
  array.storage().addLu(0);
  array.storage().addLu(1, {.currentController = 15});
  EXPECT_EQ(KX_LogicalUnitFormat(kUnit, 1, 1), 269U);
  array.unplug(0);
  // The owner is unplugged. The failure is returned and the format is not passed to the other
  // controller.
  EXPECT_EQ(KX_LogicalUnitFormat(kUnit, 0, 1), 0x60000U);
  EXPECT_EQ(array->changesSent(), 0U);
}

// LU 0 exists on purpose: 256 cut to 8 bits, or 65536 cut to 16, would be 0 and would format it.
// The call must refuse such numbers before sending anything.
TEST(Format, NeverReachesAnotherLuThroughACutNumber) {
  for (const auto& [profile, limit] : {std::pair{kKX330Fibre, 256}, {kKX440Fibre, 65536}}) {
    StorageArray array{profile};
    array.storage().addLu(0, kFreshOnController1);
    EXPECT_EQ(KX_DirectFormat(kUnit, limit, 0), 258U);
    EXPECT_EQ(KX_DirectFormat(kUnit, -1, 0), 258U);
    EXPECT_EQ(KX_DirectFormat(kUnit, 0, 2), 259U);
    EXPECT_TRUE(array->commands().empty());

    // The highest number is in range and is sent uncut; it is the array that rejects it, having no
    // such LU.
    EXPECT_EQ(KX_DirectFormat(kUnit, limit - 1, 0), 0x01052500U);
    EXPECT_EQ(KX_DirectFormat(kUnit, 0, 1), 0U);
    ASSERT_EQ(array->commands().size(), 2U);
    EXPECT_EQ(array->commands()[0].lun, limit - 1);
    EXPECT_EQ(array->commands()[1].controller, 1);
    EXPECT_EQ(progressOf(limit), 258);
  }
}

TEST(FormatStatus, AsksTheOtherControllerOnlyWhenTheLinkFails) {
  StorageArray array{kKX220Scsi};
  array.storage().addLu(0);
  array->inject({.op = Op::TestUnitReady, .status = sim::check(2, 0x0400)});
  EXPECT_EQ(progressOf(0), 0x01020400);
  EXPECT_EQ(progressOf(1), 769);
  // One command for each call: the error reported by controller 0 was not tried again on the
  // other.
  EXPECT_EQ(array->commands(Op::TestUnitReady).size(), 2U);
  array.unplug(0);
  EXPECT_EQ(progressOf(0), 100);
}

// States 5 and 6 are passed on as they are, except on a KX440, where both become 0, with 0 and 100
// percent. A progress of 0x4000 out of 0x10000 makes 25.
TEST(FormatStatusList, TellsEachStateAsTheModelMeansIt) {
  for (const auto& profile : {kKX220Scsi, kKX330With128Lus, kKX440Fibre}) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    const int last = array.storage().maxLus() - 1;
    for (const int state : {0, 1, 3, 4, 5, 6, 9}) {
      array.storage().addLu(state, {.format = {.state = state, .progress = 0x4000}});
    }
    array.storage().addLu(last);
    array.storage().failFormat(last, 0xF3, 0x1104);

    const auto list = std::make_unique<LuFormatStatusList>();
    // A value no entry should end up with, so an entry the call leaves alone would show.
    list->lu[511].percent = 7;
    ASSERT_EQ(KX_LogicalUnitFormatStatusList(kUnit, list.get()), 0U);
    const bool onKX440 = profile.model() == sim::KX440;
    EXPECT_THAT(list->lu[0], FieldsAre(0, 100, 0, 0));
    EXPECT_THAT(list->lu[1], FieldsAre(1, 25, 0, 0));
    EXPECT_THAT(list->lu[3], FieldsAre(3, -1, 0, 0));
    EXPECT_THAT(list->lu[4], FieldsAre(4, -1, 0, 0));
    EXPECT_THAT(list->lu[5], FieldsAre(onKX440 ? 0 : 5, 0, 0, 0));
    EXPECT_THAT(list->lu[6], FieldsAre(onKX440 ? 0 : 6, onKX440 ? 100 : 0, 0, 0));
    EXPECT_THAT(list->lu[9], FieldsAre(9, 0, 0, 0));
    EXPECT_THAT(list->lu[last], FieldsAre(2, -1, 3, 0x1104));
    EXPECT_EQ(list->lu[511].percent, onKX440 ? -1 : 0);
  }
}

TEST(FormatList, StartsTheLusMarkedWithExactlyOne) {
  StorageArray array;
  for (const int lun : {3, 4, 511}) array.storage().addLu(lun, kFreshOnController1);
  FormatList request{};
  request.lu[3] = request.lu[511] = 1;
  // Only a mark of exactly 1 starts a format, so LU 4 must stay out of the request.
  request.lu[4] = 2;
  ASSERT_EQ(KX_EntryFormatList(kUnit, &request), 0U);
  EXPECT_EQ(array.sent(0x3E37, 16, 1), "01");
  EXPECT_EQ(array.sent(0x3E37, 48, 9), "01 00 00 00 00 00 00 00 00");

  array.storage().failFormat(3, 3, 0x1100);
  array.storage().lu(511).format.progress = 0x8000;
  array.storage().addLu(6, {.format = {.state = 6}});
  // More than 16 bits can hold, so a time cut short would be noticed.
  array.storage().formatTimeLeft = 70000;
  const auto list = std::make_unique<FormatStatusList>();
  ASSERT_EQ(KX_GetFormatStatusList(kUnit, list.get()), 0U);
  EXPECT_THAT(std::tie(list->mode, list->totalpercent, list->resttime), FieldsAre(1, 25, 70000));
  // The fields are mark, state, percentage, sense key and sense code. A failed format has -1 for
  // its percentage and is the only one here with sense data.
  EXPECT_THAT(list->lu[3], FieldsAre(1, 2, -1, 3, 0x1100));
  EXPECT_THAT(list->lu[4], FieldsAre(0, 5, 0, 0, 0));
  EXPECT_THAT(list->lu[6], FieldsAre(0, 6, 100, 0, 0));
  EXPECT_THAT(list->lu[511], FieldsAre(1, 1, 50, 0, 0));
  EXPECT_EQ(progressOf(6), 100);
}

}  // namespace
}  // namespace qelm::test
