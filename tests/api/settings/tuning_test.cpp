/*
 * Checks the online system, online tuning and buffer tuning records, which use pages 0x3E39,
 * 0x3E3A and 0x3E3B. Several fields take effect only when another field in the same record asks
 * for it, so the tests write twice and look for bytes that the second write must leave alone. Bad
 * records are refused before contact, and unsuitable models or revisions get their own results.
 */
#include <cstring>

#include <qelm/tuning.h>

#include "core/text.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Image;

TEST(OnlineSystem, EachFlagHasItsBitAndUnnamedBitsGoOutAsZero) {
  using P = OnlineSystemParam;
  const struct {
    unsigned char P::*flag;
    size_t byte;
    int bit;
  } cases[] = {
      {&P::procom, 8, 4},
      {&P::warning_report, 8, 3},
      {&P::hit_guarantee, 8, 1},
      {&P::nx_connect, 12, 7},
      {&P::auto_reconst, 12, 6},
      {&P::force_write_through, 12, 5},
      {&P::change_lu, 12, 4},
      {&P::multi_stream, 12, 3},
      {&P::multi_stream_write, 12, 2},
      {&P::multi_stream_read, 12, 1},
      {&P::command_que, 16, 3},
      {&P::shutdown_chk1, 17, 7},
  };
  TestArray array{{.revision = "0652/A"}};
  for (const auto& [flag, byte, bit] : cases) {
    // The bytes that hold flags start full of ones, so a write that kept the old bits would fail
    // the comparison, which expects one bit set and the rest zero.
    array->page(0x3E39).image().put(8, Image::fromHex("FFFF 0000 FFFF 0000 FF FF"));
    P param{};
    param.*flag = 1;
    ASSERT_EQ(KX_SetOnlineSystemParam(kUnit, &param), 0U);
    Image expected(18);
    expected.putBit(byte, bit, true);
    EXPECT_EQ(array->lastWrite(0x3E39).body.hex(8, 10), expected.hex(8));
    // The marker in add_bat_unit must be cleared by the read, since the whole record is compared
    // with one where it is 0.
    P read{.add_bat_unit = 1};
    ASSERT_EQ(KX_GetOnlineSystemParam(kUnit, &read), 0U);
    EXPECT_EQ(std::memcmp(&read, &param, sizeof param), 0);
  }
}

TEST(OnlineSystem, ControllersAndTitle) {
  TestArray array;
  // A flag is set by 1 alone, so procom 2 leaves its bits at zero. The controller blocks start 512
  // bytes apart, at 520 and 1032. An error_out of 3 gives 08 and 20 and a write_verify of 1 gives
  // 10, but the 2s for the second controller give nothing.
  OnlineSystemParam param{.procom = 2, .ctl = {{3, 1}, {2, 2}}};
  std::ranges::fill(param.web_title, 'T');
  // A quotation mark within the title would be refused with 1312. At index 32 it lies past the
  // last character used, so it is neither checked nor sent.
  param.web_title[32] = '"';  // no NUL, and beyond the title
  ASSERT_EQ(KX_SetOnlineSystemParam(kUnit, &param), 0U);
  const Image sent = array->lastWrite(0x3E39).body;
  EXPECT_EQ(sent.u16(8), 0);
  EXPECT_EQ(sent.text(19, 40), std::string(32, 'T'));
  EXPECT_EQ(sent.hex(520, 3) + '/' + sent.hex(1032, 3), "08 20 10/00 00 00");

  for (const auto& [bytes, mode] : {std::pair{"08 00 00", 1}, {"00 00 10", 0}}) {
    array->page(0x3E39).image().put(1032, Image::fromHex(bytes));
    ASSERT_EQ(KX_GetOnlineSystemParam(kUnit, &param), 0U);
    EXPECT_EQ(param.ctl[1].error_out, mode);
  }
  EXPECT_EQ(param.ctl[0].error_out, 3);
  EXPECT_EQ(param.ctl[0].write_verify, 1);
  EXPECT_EQ(param.web_title, std::string(32, 'T'));
}

TEST(Tuning, OnlineValuesAreWrittenOnlyWhenApplied) {
  TestArray array;
  // With def_mode 0 the def_lun is neither checked nor sent, so 9999 passes and its bytes stay 00
  // 00.
  OnlineTuningParam param{.def_lun = 9999, .dir_sweep = 3, .dir_sweep_stop = 4};
  param.lu[0].pre_start = 5;
  param.lu[511].pre_start = 6;
  ASSERT_EQ(KX_SetOnlineTuningParam(kUnit, &param), 0U);
  EXPECT_EQ(array->lastWrite(0x3E3A).body.hex(13, 5), "00 00 00 03 04");
  EXPECT_EQ(array->lastWrite(0x3E3A).body.u8(16400), 6);

  // Now def_mode is 2, and 511 goes out as 01 FF. The sweep values are 0 in this record, which
  // leaves the stored 03 and 04 in place.
  param = {.def_mode = 2, .def_lun = 511};
  ASSERT_EQ(KX_SetOnlineTuningParam(kUnit, &param), 0U);
  EXPECT_EQ(array->lastWrite(0x3E3A).body.hex(13, 5), "02 01 FF 03 04");
  ASSERT_EQ(KX_GetOnlineTuningParam(kUnit, &param), 0U);
  // The read gives 0 for def_mode and def_lun, although 2 and 511 were just sent. LU 0 keeps its
  // 5, but LU 511, the one that def_lun named, now reads 0.
  EXPECT_EQ(
      (std::array<int, 6>{param.def_mode, param.def_lun, param.dir_sweep, param.dir_sweep_stop,
                          param.lu[0].pre_start, param.lu[511].pre_start}),
      (std::array{0, 0, 3, 4, 5, 0}));
}

TEST(Tuning, ABufferSizeIsReserved) {
  TestArray array;
  array->page(0x3E3B).image().put8(17, 1);
  // The current size of 9 is not written: the read below gives the 1 that the page already held.
  TuningParam param{0, 4, 9};
  ASSERT_EQ(KX_SetTuningParam(kUnit, &param), 0U);
  ASSERT_EQ(KX_GetTuningParam(kUnit, &param), 0U);
  EXPECT_EQ(param.reserve_buf_size, 4);
  EXPECT_EQ(param.current_buf_size, 1);
  // With 1 in the first field the size of 7 is ignored, and the 4 reserved earlier stays in byte
  // 16.
  param = {1, 7, 0};
  ASSERT_EQ(KX_SetTuningParam(kUnit, &param), 0U);
  EXPECT_EQ(array->lastWrite(0x3E3B).body.hex(13, 5), "01 00 00 04 01");
}

TEST(Tuning, BadRecordsAreRefusedBeforeAnyContact) {
  TestArray array;
  for (const char* title : {"a\\b", "it's", "\"a"}) {
    OnlineSystemParam param{};
    copyText(param.web_title, title);
    EXPECT_EQ(KX_SetOnlineSystemParam(kUnit, &param), 1312U);
  }
  // Once def_mode is 2 the def_lun has to lie between 0 and 511, so both 512 and -1 fail.
  for (const OnlineTuningParam& bad : {OnlineTuningParam{4}, {2, 512}, {2, -1}}) {
    EXPECT_EQ(KX_SetOnlineTuningParam(kUnit, &bad), 258U);
  }
  const TuningParam bad{2};
  EXPECT_EQ(KX_SetTuningParam(kUnit, &bad), 258U);
  // This call returns 0 without sending a command, as the empty log below confirms.
  EXPECT_EQ(KX_SetTresspassMode(), 0U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(Tuning, NeedsARecentKX440) {
  // An older revision gives 279 and 0651 gives 257, while the flag test above succeeds with 0652.
  for (const auto& [revision, result] : {std::pair{"0559/A", 279U}, {"0651/Z", 257U}}) {
    TestArray array{{.revision = revision}};
    OnlineSystemParam system{};
    OnlineTuningParam online{};
    TuningParam tuning{};
    // Building the list runs the six calls in the order written, before the first result is
    // compared.
    for (const KXResult rc :
         {KX_GetOnlineSystemParam(kUnit, &system), KX_SetOnlineSystemParam(kUnit, &system),
          KX_GetOnlineTuningParam(kUnit, &online), KX_SetOnlineTuningParam(kUnit, &online),
          KX_GetTuningParam(kUnit, &tuning), KX_SetTuningParam(kUnit, &tuning)}) {
      EXPECT_EQ(rc, result);
    }
    EXPECT_EQ(array->changesSent(), 0U);
  }
}

}  // namespace
}  // namespace qelm::test
