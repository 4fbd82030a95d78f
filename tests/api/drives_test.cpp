#include "sim/families/drives.h"

#include <array>
#include <cstring>

#include <qelm/drives.h>

#include "core/text.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Drives;
using Role = sim::Drive::Role;

// "row,port mount attribute state row,port", the last pair being the drive it stands in for.
std::string statusAt(size_t index) {
  std::vector<DiskDrive> drives(QELM_MAX_DRIVES, DiskDrive{7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(KX_GetDriveStatus(kUnit, drives.data()), 0U);
  const DiskDrive& d = drives.at(index);
  return formatText("%d,%d %d %d %d %d,%d", d.row_no, d.port_no, d.mount, d.attribute, d.drv_state,
                    d.spare_of_disk_row, d.spare_of_disk_port);
}

std::string shown(const DiskDriveInformation& d) {
  return formatText("%s|%s|%s|%d", d.vendor, d.product, d.revision, d.lastLBA);
}

const sim::Drive kFullWidthDrive{
    .lastLba = 0x10BADEC7, .vendor = "VENDOR78", .product = "PRODUCT890123456", .revision = "R234"};

TEST(DriveStatus, KX220HasSixBySixPositionsAndFixedSpares) {
  TestArray array{kKX220Scsi};
  Drives& drives = array->family<Drives>();
  drives.setInUse({1, 2}, true);
  drives.mount({2, 5});
  EXPECT_EQ(statusAt(8), "1,2 1 1 6 0,0");
  EXPECT_EQ(statusAt(5), "0,5 1 2 12 0,0");
  EXPECT_EQ(statusAt(11), "1,5 0 0 0 0,0");  // with one spare, this is not the second
  EXPECT_EQ(statusAt(17), "2,5 0 0 0 0,0");  // no position, whatever the status says
  EXPECT_EQ(statusAt(36), "0,0 0 0 0 0,0");

  drives.mount({1, 5}, {.role = Role::Spare, .standsInFor = {{1, 2}}});
  drives.at({1, 2}).dataStatus = 0x02;
  EXPECT_EQ(statusAt(11), "1,5 1 2 10 1,2");
}

TEST(DriveStatus, SmallKX330HasOneRowOfTwelve) {
  TestArray array{{.revision = "0559/A", .dual = false, .deviceType = 1}};
  array->family<Drives>().setInUse({0, 10}, true);
  EXPECT_EQ(statusAt(10), "0,10 1 1 6 0,0");
  EXPECT_EQ(statusAt(11), "0,11 1 2 12 0,0");
  EXPECT_EQ(statusAt(12), "0,0 0 0 0 0,0");
}

TEST(DriveStatus, KX440FillsTheRowsThatItReportsAndTheListHolds) {
  TestArray array{{.revision = "0652/A", .deviceType = 2}};
  array->family<Drives>().rows = 3;
  EXPECT_EQ(statusAt(14), "0,14 -1 0 0 0,0");
  EXPECT_EQ(statusAt(44), "2,14 0 0 0 0,0");
  EXPECT_EQ(statusAt(45), "0,0 0 0 0 0,0");
  array->family<Drives>().rows = 255;
  EXPECT_EQ(statusAt(224), "14,14 0 0 0 0,0");
}

TEST(DriveStatus, StatesOfADataDrive) {
  const struct {
    int configuration, status, data, onKX330, onKX440;
  } cases[] = {
      {0x80, 1, 0, 4, 4},       {0x00, 1, 0, 14, 14},     {0x90, 8, 0x02, 2, 2},
      {0x00, 8, 0x02, 2, 2},    {0x10, 8, 0x40, 16, 16},  {0x10, 8, 0x81, 2, 2},
      {0x90, 9, 0x08, 6, 10},   {0x90, 9, 0x30, 6, 6},    {0x90, 11, 0, 14, 14},
      {0x90, 13, 0x40, 10, 10}, {0x90, 13, 0x20, 12, 12}, {0x90, 5, 0, 0, 0},
  };
  for (const bool kx440 : {false, true}) {
    TestArray array{kx440 ? kKX440Fibre : kKX330Fibre};
    for (const auto& c : cases) {
      array->family<Drives>().mount(
          {1, 3}, {.dataStatus = c.data, .configuration = c.configuration, .status = c.status});
      EXPECT_EQ(statusAt(kx440 ? 18 : 13),
                formatText("1,3 %d %d %d 0,0", c.status & 1, c.configuration >> 4 & 1,
                           kx440 ? c.onKX440 : c.onKX330));
    }
  }
}

TEST(DriveStatus, StatesOfASpare) {
  const struct {
    int mode, configuration, status, data, state;
  } cases[] = {
      {1, 0xC0, 1, 0x20, 8}, {1, 0xC0, 1, 0x30, 10}, {1, 0xC0, 1, 0x01, 12},
      {1, 0x40, 1, 0, 14},   {1, 0xC1, 1, 0, 0},     {1, 0xC0, 0, 0, 16},
      {4, 0xC0, 1, 0, 4},    {4, 0xC0, 0, 0, 0},     {1, 0xC0, 9, 0, 0},
  };
  TestArray array{kKX330Scsi};
  Drives& drives = array->family<Drives>();
  for (const auto& c : cases) {
    drives.spareMode = c.mode;
    drives.at({0, 3}).dataStatus = c.data;
    drives.mount({1, 9}, {.role = Role::Spare,
                          .standsInFor = {{0, 3}},
                          .configuration = c.configuration,
                          .status = c.status});
    EXPECT_EQ(statusAt(19), formatText("1,9 %d 2 %d 0,3", c.status & 1, c.state));
  }

  drives.mount({1, 9}, {.role = Role::Spare, .standsInFor = {{0, 3}}});
  drives.at({0, 3}).role = Role::Spare;
  EXPECT_EQ(statusAt(19), "1,9 1 2 10 0,3");  // it stands in for another spare
  array->inject({.page = 0x3E12, .editReply = [](sim::Image& reply) { reply.put8(16 + 7, 1); }});
  EXPECT_EQ(statusAt(19), "1,9 1 2 12 0,0");  // its entry lies beyond the count
}

TEST(DriveInformationAll, IndexAndCapacityCodeFollowTheModel) {
  const struct {
    sim::Profile profile;
    size_t perRow;
    std::array<int, 6> codes;
  } cases[] = {{kKX220Scsi, 10, {1, 2, 4, 8, 16, 0}},
               {kKX330With128Lus, 10, {1, 2, 4, 8, 16, 0}},
               {kKX440Fibre, 15, {0, 0, 4, 8, 0, 32}}};
  const uint32_t lastLbas[] = {17171159, 34910226, 69843428, 140066231, 343687168, 280682183};
  for (const auto& c : cases) {
    TestArray array{c.profile};
    for (int row = 0; row < 6; ++row) {
      array->family<Drives>().mount({row, 2}, kFullWidthDrive).lastLba = lastLbas[row];
    }
    std::vector<DiskDriveInformation> drives(QELM_MAX_DRIVES, {"old", "old", "old", 7});
    ASSERT_EQ(KX_GetDriveInformationAll(kUnit, drives.data()), 0U);
    for (size_t row = 0; row < 6; ++row) {
      EXPECT_EQ(shown(drives[row * c.perRow + 2]),
                formatText("VENDOR78|PRODUCT890123456|R234|%d", c.codes.at(row)));
    }
    EXPECT_EQ(shown(drives[0]), "SIMDISK|SD72-10K|A001|8");
    EXPECT_EQ(shown(drives[224]), "|||0");
  }
}

TEST(DriveInformation, KX220AndKX330AskTheDrive) {
  for (const auto& [profile, limit] : {std::pair{kKX220Scsi, 8}, {kKX330Fibre, 16}}) {
    TestArray array{profile};
    array->family<Drives>().mount({2, 4}, kFullWidthDrive);
    DiskDriveInformation drive{.lastLBA = 77};
    EXPECT_EQ(KX_GetDriveInformation(kUnit, 4, 2, &drive), 0U);
    EXPECT_EQ(array->commands(Op::Diagnostic).at(0).data.u8(4), 0x42);
    EXPECT_EQ(KX_GetDriveInformation(kUnit, limit - 1, limit - 1, &drive), 266U);
    EXPECT_EQ(shown(drive), "VENDOR78|PRODUCT890123456|R234|77");

    array->clearLog();
    EXPECT_EQ(KX_GetDriveInformation(kUnit, limit, 0, &drive), 258U);
    EXPECT_EQ(KX_GetDriveInformation(kUnit, 0, limit, &drive), 258U);
    EXPECT_EQ(KX_GetDriveInformation(kUnit, -1, 0, &drive), 258U);
    EXPECT_TRUE(array->commands(Op::Diagnostic).empty());

    array->inject({.page = 0xF0, .editReply = sim::cutTo(92)});
    EXPECT_EQ(KX_GetDriveInformation(kUnit, 4, 2, &drive), 0x40000U);
    EXPECT_EQ(shown(drive), "|||77");
  }
}

TEST(DriveInformation, KX440TakesItFromTheList) {
  TestArray array;
  array->family<Drives>().mount({2, 4}, kFullWidthDrive);
  DiskDriveInformation drive;
  EXPECT_EQ(KX_GetDriveInformation(kUnit, 4, 2, &drive), 0U);
  EXPECT_EQ(shown(drive), "VENDOR78|PRODUCT890123456|R234|32");
  EXPECT_EQ(KX_GetDriveInformation(kUnit, 2, 4, &drive), 281U);
  EXPECT_EQ(KX_GetDriveInformation(kUnit, 14, 0, &drive), 282U);
  EXPECT_EQ(KX_GetDriveInformation(kUnit, 0, 15, &drive), 258U);
}

TEST(Drives, AnOldKX220LacksTheListTheProgressAndMovableSpares) {
  TestArray array{{.revision = "0407/Z"}};
  DriveReconstructInformation progress;
  EXPECT_EQ(KX_DriveReconstructInformation(kUnit, 0, 0, &progress), 257U);
  EXPECT_EQ(KX_SetSPinformation(kUnit, 1, 0, 0), 257U);
  EXPECT_TRUE(array->commands().empty());
  std::vector<DiskDriveInformation> drives(QELM_MAX_DRIVES);
  EXPECT_EQ(KX_GetDriveInformationAll(kUnit, drives.data()), 257U);
}

TEST(DriveRestoration, IsWrittenAroundTheOtherBitsAndReadsBack) {
  TestArray array{kKX220Fibre};
  array->page(0x36).image().put(2, sim::Image::fromHex("05 50 00 00 EE 00"));
  DiskDriveRestoration read;
  EXPECT_EQ(KX_GetDiskDriveRestoration(kUnit, &read), 0U);
  EXPECT_EQ(read.mode, 255);

  for (const auto& [mode, nibble] : {std::pair{0, '2'}, {1, '3'}, {2, 'B'}}) {
    const DiskDriveRestoration settings{mode, 0x80, 0x20, 255, 0xFE01};
    EXPECT_EQ(KX_SetDiskDriveRestoration(kUnit, &settings), 0U);
    EXPECT_EQ(array->lastWrite(0x36).body.hex(2), formatText("E5 5%c FE 01 EE FF", nibble));
    EXPECT_EQ(KX_GetDiskDriveRestoration(kUnit, &read), 0U);
    EXPECT_EQ(std::memcmp(&read, &settings, sizeof read), 0);
  }

  array->clearLog();
  const DiskDriveRestoration refused[] = {
      {.mode = 255}, {.mode = -1}, {.interval = 256}, {.interval = -1}, {.unit_size = 65536}};
  for (const auto& bad : refused) EXPECT_EQ(KX_SetDiskDriveRestoration(kUnit, &bad), 258U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(DriveReconstruction, ConcernsTheRebuiltDriveAndItsSpare) {
  const auto progress = [](int row, int port) {
    DriveReconstructInformation r{};
    EXPECT_EQ(KX_DriveReconstructInformation(kUnit, row, port, &r), 0U);
    return formatText("%d %d %d %d,%d", r.valid, r.status_code, r.progress_ratio, r.unit_no,
                      r.hdu_no);
  };
  for (const sim::Profile& profile : {kKX330Scsi, kKX440Fibre}) {
    TestArray array{profile};
    Drives& drives = array->family<Drives>();
    drives.mount({1, 9}, {.role = Role::Spare, .standsInFor = {{2, 3}}});
    drives.mount({1, 8}, {.role = Role::Spare, .standsInFor = {{3, 2}}});
    for (const auto& [status, ratio] :
         {std::pair{0, 0}, {1, 100}, {2, 100}, {4, 37}, {8, 37}, {16, -1}}) {
      drives.reconstruction = {{2, 3}, status, 37};
      EXPECT_EQ(progress(2, 3), formatText("1 %d %d 2,3", status, ratio));
    }
    EXPECT_EQ(progress(1, 9), "1 16 -1 2,3");
    EXPECT_EQ(progress(1, 8), "0 16 37 2,3");
  }
}

TEST(DriveMode, NamesTheModeAsABit) {
  TestArray array;
  EXPECT_EQ(KX_SetDriveMode(kUnit, 3, 7, 5), 0U);
  EXPECT_EQ(array->lastWrite(0x32).body.hex(2), "20 00 07 03 00 00");

  array->clearLog();
  for (const int mode : {-1, 3, 8}) EXPECT_EQ(KX_SetDriveMode(kUnit, 0, 0, mode), 258U);
  EXPECT_EQ(KX_SetDriveMode(kUnit, 15, 0, 0), 258U);
  EXPECT_TRUE(array->commands().empty());
  EXPECT_EQ(KX_SetDriveMode(kUnit, 0, 14, 0), 282U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(SpareRequest, MarksAndUnmarksADrive) {
  TestArray array;
  EXPECT_EQ(KX_SetSPinformation(kUnit, 1, 1, 3), 0U);
  EXPECT_EQ(array->lastWrite(0x3E11).body.hex(7, 3), "40 03 01");
  EXPECT_EQ(statusAt(18), "1,3 1 2 12 0,0");
  EXPECT_EQ(KX_SetSPinformation(kUnit, 0x100, 1, 3), 0U);  // only the flag's low byte counts
  EXPECT_EQ(array->lastWrite(0x3E11).body.hex(7, 3), "80 03 01");
  EXPECT_EQ(statusAt(18), "1,3 1 0 4 0,0");

  array->clearLog();
  EXPECT_EQ(KX_SetSPinformation(kUnit, 1, 256, 0), 258U);
  EXPECT_TRUE(array->commands().empty());
  EXPECT_EQ(KX_SetSPinformation(kUnit, 1, 0, 14), 282U);
  array->inject({.page = 0x3E11, .editReply = sim::cutTo(16 + 9)});
  EXPECT_EQ(KX_SetSPinformation(kUnit, 1, 1, 3), 0x40000U);
  EXPECT_EQ(array->changesSent(), 0U);
}

}  // namespace
}  // namespace qelm::test
