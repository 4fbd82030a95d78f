#include "sim/families/logins.h"

#include <gmock/gmock.h>
#include <qelm/logins.h>
#include <qelm/raw_access.h>

#include "core/numbers.h"
#include "ops/logins/kx_password.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Logins;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

constexpr KXUserInfo kOper{"oper", "secret12"};
constexpr KXUserInfo kNight{"night-shift1", "twelve-chars"};
constexpr char kOperField[] = "85 2C B7 FA B9 77 4C D7 91 87 53 B9 B7 68 3E 5F";

Logins& logins(TestArray& array) { return array->family<Logins>(); }
const sim::Image& lastRequest(TestArray& array) { return array->lastWrite(0x3E0C).body; }

// Starts out dirty, so that a byte which is left alone shows.
struct Holder : std::string {
  Holder() : std::string(QELM_HOLDER_SIZE, '#') {}
};

std::string holderText(std::string address = "", std::string user = "") {
  address.resize(17);
  user.resize(17);
  return address + user;
}

TEST(Logins, AnAccountIsRegisteredUsedAndDeleted) {
  for (const sim::Profile& profile : {kKX220Scsi, kKX330Fibre, kKX440Fibre}) {
    TestArray array{profile};
    array->page(0x3E0C).image().fill(8, 36, 0xEE);
    int need = -1;
    EXPECT_EQ(KX_CheckLogin(kUnit, 1, &need), 0U);
    EXPECT_EQ(need, 1);

    EXPECT_EQ(KX_RegistUser(kUnit, 1, &kOper), 0U);
    EXPECT_EQ(array->lastWrite(0x3E0C).controller, 1);
    EXPECT_EQ(lastRequest(array).hex(6, 22),
              "10 00 EE EE EE EE 6F 70 65 72 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(lastRequest(array).hex(28), kOperField);
    KXUserRegist record{};
    EXPECT_EQ(KX_GetUserInformation(kUnit, 0, &record), 0U);
    EXPECT_THAT(record, testing::FieldsAre(1, 1));
    EXPECT_EQ(KX_CheckLogin(kUnit, 0, &need), 0U);
    EXPECT_EQ(need, 0);

    Holder holder;
    const KXUserInfo wrong{"oper", "secret13"};
    EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &wrong, holder.data()), 0x01052600U);
    EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &kOper, holder.data()), 0U);
    EXPECT_EQ(lastRequest(array).u8(6), 0x80);
    EXPECT_EQ(holder, holderText());
    EXPECT_EQ(logins(array).loggedIn, "oper");

    EXPECT_EQ(KX_DeleteUser(kUnit, 0, &kOper), 0U);
    EXPECT_EQ(lastRequest(array).u8(6), 0x08);
    EXPECT_TRUE(logins(array).accounts.empty());
  }
}

TEST(Logins, RequestsWithoutAnAccountChangeOneByte) {
  TestArray array;
  array->page(0x3E0C).image().fill(8, 36, 0xEE);
  for (const auto& [call, request] :
       {std::pair{&KX_LogoutKXUnit, 0x40}, {KX_ResetLogin, 0x20}, {KX_DeleteAllUser, 0x04}}) {
    EXPECT_EQ(call(kUnit, 0), 0U);
    EXPECT_EQ(lastRequest(array).u8(6), request);
    EXPECT_EQ(lastRequest(array).slice(8), sim::Image(36, 0xEE));
  }
}

TEST(Logins, SixteenCharactersOfANameCountAndTwelveOfAPassword) {
  TestArray array;
  ASSERT_EQ(KX_RegistUser(kUnit, 0, &kNight), 0U);
  Holder holder;
  KXUserInfo account{"night-shift1", "twelve-charsMORE"};
  EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &account, holder.data()), 0U);

  std::ranges::fill(account.user, 'u');  // no terminator
  EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &account, holder.data()), 0x01052600U);
  EXPECT_EQ(lastRequest(array).text(12, 16), std::string(16, 'u'));
  EXPECT_EQ(lastRequest(array).slice(28), logins(array).accounts.at("night-shift1"));
}

TEST(Logins, BadArgumentsReachNoArray) {
  TestArray array{{.dual = false}};
  for (const KXUserInfo& bad : {KXUserInfo{"ope", "secret"},
                                {"oper", "sec"},
                                {"thirteen-char", "secret"},
                                {"oper", "thirteen-char"}}) {
    EXPECT_EQ(KX_RegistUser("unknown", 0, &bad), 258U);
    EXPECT_EQ(KX_ChangeUser(kUnit, 0, &kOper, &bad), 258U);
  }
  Holder holder;
  EXPECT_EQ(KX_ChangeUser(kUnit, 0, nullptr, &kOper), 258U);
  EXPECT_EQ(KX_RegistUser(kUnit, 0, nullptr), 258U);
  EXPECT_EQ(KX_DeleteUser(kUnit, 0, nullptr), 258U);
  EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, nullptr, holder.data()), 258U);
  EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &kOper, nullptr), 258U);
  EXPECT_EQ(KX_GetLoginUser(kUnit, 0, nullptr), 258U);
  EXPECT_EQ(KX_CheckLogin(kUnit, 0, nullptr), 258U);
  EXPECT_EQ(KX_GetUserInformation(kUnit, 0, nullptr), 258U);
  for (const int ctl : {-1, 1, 2}) EXPECT_EQ(KX_LogoutKXUnit(kUnit, ctl), 259U);
  EXPECT_TRUE(array->commands().empty());
}

TEST(Logins, AnotherHostsLoginIsNamedWhetherTheReadOrTheWriteIsRefused) {
  TestArray array;
  ASSERT_EQ(KX_RegistUser(kUnit, 0, &kOper), 0U);
  for (const bool refusesRead : {false, true}) {
    logins(array).otherHost = {0x0A000007, "admin", refusesRead};
    array->clearLog();
    Holder holder;
    EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &kOper, holder.data()), 0U);
    EXPECT_EQ(holder, holderText("10.0.0.7", "admin"));
    EXPECT_EQ(array->changesSent(), refusesRead ? 0U : 1U);
    EXPECT_EQ(KX_LogoutKXUnit(kUnit, 0), 0x010B9531U);
  }

  logins(array).otherHost = {0xC0A864C8, "sixteen-letters!"};
  Holder holder;
  EXPECT_EQ(KX_GetLoginUser(kUnit, 1, holder.data()), 0U);
  EXPECT_EQ(holder, holderText("192.168.100.200", "sixteen-letters!"));
  EXPECT_EQ(KX_ResetLogin(kUnit, 1), 0U);
  EXPECT_EQ(KX_GetLoginUser(kUnit, 1, holder.data()), 0U);
  EXPECT_EQ(holder, holderText());
}

TEST(Logins, ARefusalThatNamesNobodyIsNoSuccess) {
  TestArray array;
  array->inject({.op = Op::ModeSense,
                 .times = 2,
                 .status = sim::check(0x0B, 0x9531),
                 .senseOnRequest = true});
  array->inject({.op = Op::RequestSense, .times = 2, .editReply = sim::cutTo(35)});
  Holder holder;
  EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &kOper, holder.data()), 0x010B9531U);
  EXPECT_EQ(KX_GetLoginUser(kUnit, 0, holder.data()), 0x010B9531U);
  EXPECT_EQ(holder, holderText());
}

TEST(Logins, AnArrayWithoutTheFeatureIsNoFailureToAskAbout) {
  TestArray array;
  for (const auto feature : {Logins::Feature::NoPage, Logins::Feature::NotAvailable}) {
    logins(array).feature = feature;
    int need = 0;
    EXPECT_EQ(KX_CheckLogin(kUnit, 0, &need), 0U);
    EXPECT_EQ(need, 1);
  }
  KXUserRegist record{7, 7};
  EXPECT_EQ(KX_GetUserInformation(kUnit, 0, &record), 0U);
  EXPECT_THAT(record, testing::FieldsAre(0, 0));
  logins(array).feature = Logins::Feature::NoPage;
  EXPECT_EQ(KX_GetUserInformation(kUnit, 0, &record), 0x01052400U);
}

TEST(Logins, APageTooShortForItsFieldsIsNeitherReadNorWritten) {
  TestArray array;
  const auto cutBodyTo = [&](size_t n) {
    array->inject({.page = 0x3E0C, .editReply = sim::cutTo(16 + n)});
  };
  int need = 0;
  cutBodyTo(7);
  EXPECT_EQ(KX_CheckLogin(kUnit, 0, &need), 0x40000U);
  EXPECT_EQ(need, 1);
  cutBodyTo(6);
  EXPECT_EQ(KX_LogoutKXUnit(kUnit, 0), 0x40000U);
  cutBodyTo(43);
  EXPECT_EQ(KX_RegistUser(kUnit, 0, &kOper), 0x40000U);
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(Logins, AChangeRestoresTheOldAccountOnlyWhenTheArrayRefusedTheNew) {
  TestArray array;
  EXPECT_EQ(KX_ChangeUser(kUnit, 0, &kOper, &kNight), 0x01052600U);  // nothing to delete
  EXPECT_EQ(array->changesSent(), 1U);

  ASSERT_EQ(KX_RegistUser(kUnit, 0, &kOper), 0U);
  array->inject({.op = Op::ModeSelect, .skip = 1, .status = sim::check(5, 0x9540)});
  EXPECT_EQ(KX_ChangeUser(kUnit, 0, &kOper, &kNight), 0x01059540U);
  EXPECT_THAT(logins(array).accounts, ElementsAre(Key("oper")));

  EXPECT_EQ(KX_ChangeUser(kUnit, 0, &kOper, &kNight), 0U);
  EXPECT_THAT(logins(array).accounts, ElementsAre(Key("night-shift1")));

  array->inject({.op = Op::ModeSelect, .skip = 1, .hangUpAt = 3});
  EXPECT_EQ(KX_ChangeUser(kUnit, 0, &kNight, &kOper), 0x70000U);
  EXPECT_FALSE(logins(array).accounts.contains("night-shift1"));
}

TEST(Logins, TheScrambleTableIsASetting) {
  TestArray array;
  const auto registerUnder = [&](const std::string& settings) {
    logins(array).accounts.clear();
    putFile("qelm.conf", settings);
    return KX_RegistUser(kUnit, 0, &kOper);
  };
  const std::string table = "scramble=00112233445566778899aabbccddeef";
  for (const std::string& malformed :
       {table, table + "g", table + "f0", std::string{"scramble="}}) {
    EXPECT_EQ(registerUnder(malformed + "\n"), 261U) << malformed;
  }
  EXPECT_TRUE(array->commands().empty());

  EXPECT_EQ(registerUnder(table + "F\n"), 0U);
  EXPECT_EQ(lastRequest(array).hex(28), "9F AF FF 77 84 F5 A2 E7 98 A7 EC D6 75 73 F9 91");
  EXPECT_EQ(registerUnder(contentOf(QELM_STARTING_ROOT "/qelm.conf")), 0U);
  EXPECT_EQ(lastRequest(array).hex(28), kOperField);

  std::filesystem::remove("qelm.conf");
  std::filesystem::create_symlink("qelm.conf", "qelm.conf");  // there, but not to be opened
  EXPECT_EQ(KX_DeleteUser(kUnit, 0, &kOper), 260U);
}

TEST(Logins, NoLogShowsAPassword) {
  for (const sim::Link link : {sim::Link::Lan, sim::Link::Serial}) {
    TestArray array{kKX330Scsi, link};
    ::setenv("TELQAN_TRACE_MAX", "0", 1);
    const sim::Image field = sim::Image::fromHex(kOperField);
    array->page(0x3E0C).image().put(28, field);  // an array may send the last request back
    Holder holder;
    EXPECT_EQ(KX_RegistUser(kUnit, 0, &kOper), 0U);
    EXPECT_EQ(KX_LoginKXUnit(kUnit, 0, &kOper, holder.data()), 0U);
    EXPECT_EQ(KX_ModeSense(kUnit, 0x3E, 0x0C - 0x100, 0, "alias"), 0U);  // the same on the wire
    EXPECT_EQ(KX_ModeSense(kUnit, 0x3E, 0x0C, 0, "page"), 0U);
    putFile("page", contentOf("page").replace(16 + 6, 1, "\x40"));
    EXPECT_EQ(KX_ModeSelect(kUnit, 0x3E, 0x0C, 0, "page"), 0U);

    const std::string logs = contentOf("log/svplog") + contentOf("log/apilog");
    EXPECT_THAT(logs, testing::ContainsRegex("send    29[0-9A-F]{6}\n"));
    EXPECT_THAT(logs, Not(HasSubstr(hexText(field.slice(0, 4)))));
    EXPECT_THAT(logs, Not(HasSubstr(hexText(asBytes(kOper.passwd)))));
    EXPECT_THAT(logs, Not(HasSubstr(kOper.passwd)));
  }
}

TEST(Logins, TheOtherControllerIsAskedWhenOneIsDown) {
  TestArray array;
  logins(array).accounts["oper"];
  array.unplug(0);
  Unit unit{array.record()};
  int need = 1;
  EXPECT_EQ(KXPassword{unit}.needLogin(need), kSuccess);
  EXPECT_EQ(need, 0);
}

}  // namespace
}  // namespace qelm::test
