#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <thread>

#include <gmock/gmock.h>
#include <qelm/raw_access.h>

#include "core/bytes.h"
#include "core/posix.h"
#include "support/fake_clock.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A split sub-page that no family serves, filled with a pattern that shows any slip.
constexpr int kLargeSubPage = 0xF0;
constexpr size_t kLargeSize = 262160;

sim::Image& addLargePage(TestArray& array) {
  sim::Image& body = array->addPage(0x3E00 | kLargeSubPage, kLargeSize).image();
  for (size_t i = 8; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i % 251);
  return body;
}

TEST(TestUnitReady, IsOneTracedDialogueOnTheLan) {
  TestArray array;
  EXPECT_EQ(KX_TestUnitReady(kUnit, 1), 0U);
  EXPECT_THAT(
      logLines("svplog"),
      ElementsAre(" LAN  open    " + array.host(1), " LAN  send    9100000411000001",
                  " LAN  recv    13000000", " LAN  send    1400000A00000000000000000000",
                  " LAN  recv    35000000", " LAN  send    36000000", " LAN  recv    370000020000",
                  " LAN  send    38000000", " LAN  recv    99000000", " LAN  clos    "));
  EXPECT_EQ(KX_TestUnitReady(kUnit, 2), 259U);
  array.unplug(1);
  EXPECT_EQ(KX_TestUnitReady(kUnit, 1), 0x60000U);
}

TEST(TestUnitReady, IsFramedByLinkRequestsOnASerialLine) {
  TestArray array{kKX330Scsi, sim::Link::Serial};
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 0U);
  const auto lines = logLines("svplog");
  EXPECT_EQ(lines.at(1), "RS232C  send    5100000401000000");
  EXPECT_EQ(lines.at(3), "RS232C  send    9100000410000000");
  EXPECT_EQ(lines.at(lines.size() - 2), "RS232C  send    5100000402000000");

  const Descriptor device{::open(array.host(0).c_str(), O_RDWR | O_NOCTTY)};
  termios line{};
  ASSERT_EQ(::tcgetattr(device.get(), &line), 0);
  EXPECT_EQ(::cfgetospeed(&line), speed_t{B9600});

  array->serialBusy = 1;
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 0U);
  array->serialBusy = 2;
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 262U);
  EXPECT_THAT(takePauses(), ElementsAre(1, 1));

  array->inject({.wrongMessageAt = 1});
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 0x40000U);
  array->inject({.hangUpAt = 1});
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 0x70000U);
}

// What has come in on a serial line and is not read yet, once so much has.
int unreadOn(const std::string& device, int expected) {
  const Descriptor line{::open(device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
  int unread = -1;
  for (int wait = 0; wait < 5000 && ::ioctl(line.get(), FIONREAD, &unread) == 0; ++wait) {
    if (unread >= expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  return unread;
}

// The line keeps what comes in while nobody listens, since the simulator holds it open.
TEST(SerialLine, ALateAnswerCostsOnlyItsOwnCall) {
  const struct {
    const char* what;
    int lateAt;
    int length;
  } cases[] = {{"data piece", 2, 4 + 28}, {"status announcement", 3, 4}};
  for (const auto& [what, lateAt, length] : cases) {
    SCOPED_TRACE(what);
    TestArray array{kKX330Scsi, sim::Link::Serial};
    ASSERT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "own"), 0U);
    array->inject({.op = Op::ModeSense, .lateAt = lateAt, .late = [] {
                     passWhileWaiting(std::chrono::seconds{91});
                   }});
    EXPECT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "page"), 0x70000U);
    // The late message was taken for the reply to the close request, so that much is left.
    EXPECT_EQ(unreadOn(array.host(0), length), length);

    for (int call = 0; call < 2; ++call) {
      ASSERT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "page"), 0U);
      EXPECT_EQ(contentOf("page"), contentOf("own"));
    }
    EXPECT_EQ(unreadOn(array.host(0), 0), 0);
  }
}

// A late data piece. Past the six bytes that a link reply takes, it reads like the replies to a
// whole call, which bring a page of their own.
sim::Image strayPiece(std::string page) {
  page.back() ^= 0x5A;
  sim::Image dialogue = sim::Image::fromHex("00 00  52 00 00 02 00 00  13 00 00 00  25 00 00 1C");
  dialogue.append(sim::Image::fromHex("29 00 00 1C"));
  dialogue.append(asBytes(page));
  dialogue.append(sim::Image::fromHex("35 00 00 00  37 00 00 02 00 00  99 00 00 00"));
  sim::Image piece = sim::Image::fromHex("29 00 00 00");
  piece.put16(2, static_cast<int64_t>(dialogue.size()));
  piece.append(dialogue);
  return piece;
}

// It comes behind the end of a call, before the link is closed.
TEST(SerialLine, TakesNoStrayPieceForAnAnswer) {
  TestArray array{kKX330Scsi, sim::Link::Serial};
  ASSERT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "own"), 0U);
  ASSERT_EQ(contentOf("own").size(), 28U);
  array->inject({.op = Op::ModeSense, .extraAt = 5, .extra = strayPiece(contentOf("own"))});
  ASSERT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "page"), 0U);
  EXPECT_EQ(logLines("svplog").back(), "RS232C  recv    520000020000");
  EXPECT_EQ(unreadOn(array.host(0), 0), 0);

  ASSERT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "page"), 0U);
  EXPECT_EQ(contentOf("page"), contentOf("own"));
  EXPECT_EQ(array->commands().size(), 3U);
}

TEST(TestUnitReady, ReportsAllButTheArraysOwnRefusal) {
  TestArray array;
  array->inject({.status = sim::check(2, 0x0400)});
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 0U);
  array->inject({.status = sim::Status{.scsi = 8}});
  EXPECT_EQ(KX_TestUnitReady(kUnit, 0), 8U);
}

TEST(ModeSense, EveryWayAReadCanFailHasItsCodeAndWritesNoFile) {
  sim::Status ownError = sim::check(5, 0x9FFF);
  ownError.sense.put(33, sim::Image{0x12, 0x03, 0x45});
  const struct {
    const char* what;
    sim::Fault fault;
    KXResult result;
    size_t commands;
  } cases[] = {
      {"sense in the status", {.status = sim::check(0x73, 0x1100)}, 0x01031100, 1},
      {"sense on request",
       {.status = sim::check(3, 0x1100), .senseOnRequest = true},
       0x01031100,
       2},
      {"no sense", {.times = 2, .status = sim::check(3, 0), .senseOnRequest = true}, 0x90000, 2},
      {"own error", {.status = ownError}, 0x03120345, 1},
      {"other status", {.status = sim::Status{.scsi = 0x18}}, 0x18, 1},
      {"good without data", {.status = sim::Status{}}, 0xFFFE, 1},
      {"endless attention",
       {.times = sim::kAlways, .status = sim::unitAttention()},
       0x01062900,
       16},
      {"interface error", {.interfaceError = 0x21}, 0x40000, 1},
      {"wrong message", {.wrongMessageAt = 2}, 0x40000, 1},
      {"hang-up in mid-frame", {.hangUpAt = 2}, 0x70000, 1},
      {"short page", {.editReply = sim::cutTo(16 + 991)}, 0x40000, 1},
      {"missing tail", {.editReply = sim::cutTo(16 + 991), .announceExtra = 1}, 0x40000, 1},
      {"surplus piece", {.announceExtra = -1}, 0x40000, 1},
      {"unknown page", {.editReply = [](sim::Image& page) { page.put8(16, 0x20); }}, 0x40000, 1},
  };
  for (const auto& [what, fault, result, commands] : cases) {
    SCOPED_TRACE(what);
    TestArray array;
    array->inject(fault);
    EXPECT_EQ(KX_ModeSense(kUnit, 0x33, 0, 0, "page"), result);
    EXPECT_EQ(array->commands().size(), commands);
    EXPECT_FALSE(std::filesystem::exists("page"));
  }
}

TEST(ModeSense, CopiesWhatArrived) {
  TestArray array;
  array->inject({.times = 2, .status = sim::unitAttention()});
  array->inject({.announceExtra = 100});
  ASSERT_EQ(KX_ModeSense(kUnit, 0x39, 7, 0, "page"), 0U);
  EXPECT_EQ(contentOf("page"),
            std::string("\x1B\0\0\x08\0\0\0\0\0\0\x02\0\xB9\x0E", 14) + std::string(14, '\0'));

  EXPECT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "missing/page"), 260U);
  EXPECT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, "/dev/full"), 265U);
  EXPECT_EQ(KX_ModeSense(kUnit, 0x39, 0, 0, nullptr), 258U);
}

TEST(ModeSense, TrustsNoTotalThatASplitPageAnnounces) {
  TestArray array;
  sim::Image& body = addLargePage(array);
  for (const uint32_t following : {uint32_t{kLargeSize - 7}, 0x7FFFFFF0U, 0xFFFFFFF0U}) {
    body.put32(4, following);
    EXPECT_EQ(KX_ModeSense(kUnit, 0x3E, kLargeSubPage, 0, "page"), 0x40000U) << following;
  }
  body.put32(4, 40000);
  ASSERT_EQ(KX_ModeSense(kUnit, 0x3E, kLargeSubPage, 0, "page"), 0U);
  EXPECT_EQ(contentOf("page").size(), 40024U);
  array->inject({.editReply = sim::cutTo(23)});
  EXPECT_EQ(KX_ModeSense(kUnit, 0x3E, kLargeSubPage, 0, "page"), 0x40000U);
}

TEST(ModeSelect, AnEditedSplitPageArrivesExactlyDespiteAUnitAttention) {
  for (const sim::Link link : {sim::Link::Lan, sim::Link::Serial}) {
    TestArray array{kKX440Fibre, link};
    sim::Image expected = addLargePage(array);
    ASSERT_EQ(KX_ModeSense(kUnit, 0x3E, kLargeSubPage, 0, "page"), 0U);
    EXPECT_EQ(array->commands().size(), 9U);

    std::string file = contentOf("page");
    ASSERT_EQ(file.size(), 262176U);
    file[16 + 100000] = 'x';
    putFile("page", file);
    array->inject(
        {.op = Op::ModeSelect, .skip = 3, .status = sim::unitAttention(), .afterData = true});
    EXPECT_EQ(KX_ModeSelect(kUnit, 0x3E, kLargeSubPage, 0, "page"), 0U);

    expected.put8(0, 0x3E);
    expected.put8(100000, 'x');
    EXPECT_TRUE(array->page(0x3E00 | kLargeSubPage).image() == expected);
    EXPECT_EQ(array->commands().back().cdb.hex(), "55 11 00 00 00 00 08 00 20 80");
  }
}

TEST(ModeSelect, WritesNothingThatItCouldNotReadAsAsked) {
  TestArray array;
  array->addPage(0x3E70, 8);
  putFile("page", "");
  EXPECT_EQ(KX_ModeSelect(kUnit, 0x3E, 0x70, 0, "missing"), 260U);
  EXPECT_EQ(KX_ModeSelect(kUnit, 0x3E, 0x70, 0, "."), 265U);

  array->inject({.times = 2, .editReply = [](sim::Image& page) { page.put8(16 + 3, 0x71); }});
  EXPECT_EQ(KX_ModeSelect(kUnit, 0x3E, 0x70, 0, "page"), 0x40000U);
  EXPECT_EQ(KX_ModeSense(kUnit, 0x3E, 0x70, 0, "other"), 0U);
  EXPECT_EQ(array->changesSent(), 0U);

  array->inject({.op = Op::ModeSelect, .askExtra = 1});
  EXPECT_EQ(KX_ModeSelect(kUnit, 0x3E, 0x70, 0, "page"), 0x40000U);
  EXPECT_TRUE(array->writes().empty());
}

TEST(ModeSelect, ASmallPageGoesOutWithTheSixByteCommand) {
  TestArray array;
  putFile("page", "");
  EXPECT_EQ(KX_ModeSelect(kUnit, 0x39, 0, 0, "page"), 0x01052600U);  // it is read-only
  EXPECT_EQ(array->commands().back().cdb.hex(0, 6), "15 11 00 00 1C 00");
  EXPECT_EQ(array->commands().back().data.hex(0, 14), "00 00 00 08 00 00 00 00 00 00 00 00 39 0E");
}

TEST(Trace, OnlyDataIsCutToTheLineSize) {
  const std::pair<const char*, size_t> cases[] = {
      {"64", 62}, {"10", 38}, {"-5", 254}, {"0", 38 + 2 * (4 + 16 + 992)}};
  for (const auto& [setting, length] : cases) {
    const TestArray array;
    ::setenv("TELQAN_TRACE_MAX", setting, 1);
    ASSERT_EQ(KX_ModeSense(kUnit, 0x33, 0, 0, "page"), 0U);
    EXPECT_EQ(24 + logLines("svplog").at(6).size(), length) << setting;
    EXPECT_THAT(logLines("svplog"), Contains(" LAN  open    " + array.host(0)));
  }
}

}  // namespace
}  // namespace qelm::test
