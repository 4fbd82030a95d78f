/*
 * Reserves turbo logical units on three simulated models, checks the bytes sent, and compares what
 * is read before and after a reboot. Each model gets its own array with option 1 enabled first. A
 * second test covers refusals that must come before a command goes out.
 */
#include <qelm/turbo_lu.h>

#include "storage_array.h"
#include "support/records.h"

namespace qelm::test {
namespace {

TEST(TurboLus, AreReservedAndTakeEffectAtAReboot) {
  const struct {
    sim::Profile profile;
    int lun, tooLarge;
    std::string sent;
  } models[] = {{kKX220Scsi, 9, 256, "00 00 00 00 00 80 00 09 00 00 00 00"},
                {kKX330Fibre, 9, 256, "00 00 00 00 00 80 00 09 00 00 00 00"},
                {kKX440Fibre, 300, 65536, "00 00 00 00 00 00 00 80 00 00 01 2C"}};
  for (const auto& [profile, lun, tooLarge, sent] : models) {
    StorageArray array{profile};
    array.enableOption(1);
    // Controller 0's number is one past the model's limit, 255 or 65535, and spoils the whole
    // request although controller 1's entry is good.
    TurboLu turbo{.ctl = {{1, 128, 4, 128, tooLarge}, {1, 128, 4, 128, lun}}};
    EXPECT_EQ(KX_SetTurboLU(kUnit, &turbo), 258U);
    EXPECT_EQ(array->changesSent(), 0U);

    turbo.ctl[0].reserve_assign = 1;  // not bit 7, so its number does not matter
    ASSERT_EQ(KX_SetTurboLU(kUnit, &turbo), 0U);
    // 128 goes out as 80 and 300 as 01 2C.
    EXPECT_EQ(array.sent(0x3C, 10, 12), sent);
    // Until the reboot the number shows in the last two fields alone; afterwards the first three
    // are filled as well.
    EXPECT_THAT(readRecord(KX_GetTurboLU)->ctl[1], FieldsAre(0, 0, 0, 128, lun));
    array->reboot();
    turbo = *readRecord(KX_GetTurboLU);
    EXPECT_EQ(turbo.option, 1);
    EXPECT_THAT(turbo.ctl[0], FieldsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(turbo.ctl[1], FieldsAre(1, 128, lun, 128, lun));
  }
}

TEST(TurboLus, NeedARecordAndTwoControllers) {
  StorageArray array{{.dual = false}};
  const TurboLu turbo{};
  EXPECT_EQ(KX_SetTurboLU(kUnit, &turbo), 267U);
  EXPECT_EQ(KX_GetTurboLU(kUnit, nullptr), 258U);
  EXPECT_THAT(logLines("apilog").back(), testing::HasSubstr("KX_GetTuboLU"));
  EXPECT_TRUE(array->commands().empty());
}

}  // namespace
}  // namespace qelm::test
