/*
 * Follows alert mail from its stored settings to the bytes that an SMTP server receives. The
 * settings live in e-mail.cfg and the extra text per unit in mailinf, both below a temporary root
 * that each test makes for itself, so nothing passes from one test to the next. KX_SendEmail reads
 * the settings from the file, while KX_SendEmailTest takes them from its caller; both look up the
 * unit's text in mailinf. The Mail tests hold the dialogue with a scripted or real server, and
 * need port 25 for it.
 */
#include <regex>

#include <gmock/gmock.h>
#include <qelm/mail.h>

#include "core/clock.h"
#include "core/text.h"
#include "ops/alerts/mail_append.h"
#include "ops/alerts/mail_sender.h"
#include "sim/simulator.h"
#include "support/mail_servers.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

using namespace std::string_literals;

// Gives settings that suffice for sending once the server is named. on_off stays 0, and
// KX_SendEmail is still expected to deliver with them, so that switch does not hold mail back at
// this level.
EmailInfo settingsFor(std::string_view server) {
  EmailInfo info{.on_off = 0,
                 .domain = "lab.example",
                 .smtp = "",
                 .from = "array@lab.example",
                 .tonum = 2,
                 .to = {"ann@lab.example", "bob@lab.example"}};
  copyText(info.smtp, server);
  return info;
}

TEST(MailSettings, AreStoredOnePerLineAndReadBack) {
  TemporaryRoot root;
  // Only the first three recipients count, so "d" stays out of the file, and the empty second one
  // is skipped, which leaves a and c.
  EmailInfo info{
      .on_off = 1, .domain = "", .smtp = "host", .from = "", .tonum = 3, .to = {"a", "", "c", "d"}};
  // Fills the domain to its last byte, without a NUL. The file gets 39 characters, the most that
  // can be read back with a terminator.
  std::ranges::fill(info.domain, 'x');
  ASSERT_EQ(KX_SetEmailInfo(&info), 0U);
  EXPECT_EQ(contentOf("e-mail.cfg"), "1\n" + std::string(39, 'x') + "\n\nhost\na\nc\n");

  EmailInfo read = settingsFor("old");
  copyText(read.to[2], "kept");
  ASSERT_EQ(KX_GetEmailInfo(&read), 0U);
  EXPECT_EQ(read.on_off, 1);
  EXPECT_EQ(read.domain, std::string(39, 'x'));
  EXPECT_STREQ(read.from, "");
  EXPECT_STREQ(read.smtp, "host");
  EXPECT_EQ(read.tonum, 2);
  EXPECT_STREQ(read.to[1], "c");
  EXPECT_STREQ(read.to[2], "kept");
}

TEST(MailSettings, ReadsHandWrittenFilesAndClearsTheRecordForBadOnes) {
  TemporaryRoot root;
  std::string many;
  for (int i = 0; i < 21; ++i) many += "r\n";
  const std::string tooLong(100, 'x');
  // Reading skips lines that begin with #, drops the CR before an LF and takes "1 on" as 1. A
  // blank line ends the recipients, so b is not read, and those after the twentieth are ignored. A
  // switch of 2, a domain of 40 characters or an overlong line gives 2561 and an emptied record.
  const struct {
    std::string file;
    KXResult result;
    std::string_view smtp;
    int recipients;
  } cases[] = {
      {"", 0, "", 0},
      {"# note\n1 on\r\nd\r\nf\r\n#old\ns\r\na\r\n", 0, "s", 1},
      {"0\nd\nf\ns\na\n\nb\n", 0, "s", 1},
      {"0\nd\nf\ns\n" + many, 0, "s", 20},
      {"2\nd\nf\ns\n", 2561, "", 0},
      {"1\n" + std::string(40, 'x') + "\nf\ns\n", 2561, "", 0},
      {"1\nd\nf\n" + tooLong, 2561, "", 0},
      {"1\nd\nf\ns\na\n" + tooLong, 2561, "", 0},
  };
  for (const auto& [file, result, smtp, recipients] : cases) {
    SCOPED_TRACE(file);
    putFile("e-mail.cfg", file);
    EmailInfo info = settingsFor("old");
    EXPECT_EQ(KX_GetEmailInfo(&info), result);
    EXPECT_EQ(info.smtp, smtp);
    EXPECT_EQ(info.tonum, recipients);
  }

  EmailInfo info;
  std::filesystem::remove("e-mail.cfg");
  EXPECT_EQ(KX_GetEmailInfo(&info), 2562U);
  std::filesystem::create_directory("e-mail.cfg");  // it opens, but cannot be read
  EXPECT_EQ(KX_GetEmailInfo(&info), 2562U);
  ::unsetenv("QELM_ROOT_DIR_PATH");
  EXPECT_EQ(KX_GetEmailInfo(&info), 268U);
}

TEST(MailSettings, SurviveWhatCannotBeStored) {
  TemporaryRoot root;
  putFile("e-mail.cfg", "old");
  EmailInfo info;
  for (char* field : {info.domain, info.smtp, info.from, info.to[1]}) {
    for (const std::string_view text : {"a\rb", "a\nb", "#a"}) {
      info = settingsFor("host");
      copyText({field, 8}, text);
      EXPECT_EQ(KX_SetEmailInfo(&info), 258U) << text;
      // A leading # matters only in the file, where the line would be skipped as a note, so the
      // direct send is checked for line breaks alone.
      if (text[0] == '#') continue;
      EXPECT_EQ(KX_SendEmailTest("u", &info, "s", "b"), 258U) << text;
    }
  }
  for (const int count : {-1, 21}) {
    info = settingsFor("host");
    info.tonum = count;
    EXPECT_EQ(KX_SetEmailInfo(&info), 258U);
  }
  info = settingsFor("host");
  // The temporary FullDisk lasts until the end of the full expression, so the disk is full for
  // this call and free again for the checks below.
  const KXResult onFullDisk = (FullDisk{}, KX_SetEmailInfo(&info));
  EXPECT_EQ(onFullDisk, 2562U);
  EXPECT_EQ(contentOf("e-mail.cfg"), "old");
}

TEST(MailAppendText, IsSetReplacedAndDeletedPerUnit) {
  TemporaryRoot root;
  char text[QELM_MAIL_APPEND_SIZE] = "stale";
  EXPECT_EQ(KX_GetMailAppendInfo("a", text), 0U);
  EXPECT_STREQ(text, "");
  EXPECT_TRUE(std::filesystem::exists("mailinf"));

  const std::string name(16, 'n');
  const std::string longest(64, 't');
  EXPECT_EQ(KX_SetMailAppendInfo("a", "one"), 0U);
  EXPECT_EQ(KX_SetMailAppendInfo(name.c_str(), longest.c_str()), 0U);
  EXPECT_EQ(KX_SetMailAppendInfo("", "nameless"), 0U);
  EXPECT_EQ(KX_SetMailAppendInfo("a", "two"), 0U);
  // A text has up to 64 characters and a name up to 16. Setting an overlong name is an error, but
  // deleting it succeeds, as no such entry can exist.
  EXPECT_EQ(KX_SetMailAppendInfo("a", (longest + 't').c_str()), 2568U);
  EXPECT_EQ(KX_SetMailAppendInfo((name + 'n').c_str(), "x"), 258U);
  EXPECT_EQ(KX_DelMailAppendInfo((name + 'n').c_str()), 0U);
  EXPECT_EQ(KX_DelMailAppendInfo(""), 258U);
  // An entry is a name and a text, each closed by a NUL. "two" has replaced "one" in place, and
  // the double NUL closes the long text and then the empty name.
  EXPECT_EQ(contentOf("mailinf"), "a\0two\0"s + name + '\0' + longest + "\0\0nameless\0"s);
  EXPECT_EQ(KX_GetMailAppendInfo(name.c_str(), text), 0U);
  EXPECT_EQ(text, longest);

  EXPECT_EQ(KX_DelMailAppendInfo(name.c_str()), 0U);
  // An empty text removes the entry. The nameless one has to go this way, since
  // KX_DelMailAppendInfo refuses an empty name.
  EXPECT_EQ(KX_SetMailAppendInfo("", ""), 0U);
  const KXResult onFullDisk = (FullDisk{}, KX_SetMailAppendInfo("b", "lost"));
  EXPECT_EQ(onFullDisk, 2566U);
  EXPECT_EQ(contentOf("mailinf"), "a\0two\0"s);
}

TEST(MailAppendText, DamagedFileIsReportedAndLeftAlone) {
  TemporaryRoot root;
  const EmailInfo info = settingsFor("host");
  // A text without its NUL, an empty text, a text of 65 characters and a name of 17. The search
  // for b has to pass the bad entry, so both calls meet it.
  for (const std::string& file : {"a\0cut"s, "a\0\0"s, "a\0"s + std::string(65, 't') + '\0',
                                  std::string(17, 'n') + "\0text\0"s}) {
    putFile("mailinf", file);
    EXPECT_EQ(KX_SetMailAppendInfo("b", "x"), 2567U);
    EXPECT_EQ(KX_SendEmailTest("b", &info, "s", "b"), 2567U);
    EXPECT_EQ(contentOf("mailinf"), file);
  }
  // The search stops at the first a and does not reach the damage. The rewrite keeps the second a
  // as it was and drops the unfinished tail.
  putFile("mailinf", "a\0one\0a\0two\0cut"s);
  EXPECT_EQ(KX_SetMailAppendInfo("a", "new"), 0U);
  EXPECT_EQ(contentOf("mailinf"), "a\0new\0a\0two\0"s);
}

TEST(MailAppendText, IsListedForADeveloper) {
  TemporaryRoot root;
  putFile("mailinf", "array01\0room 3\0b\0hall\0"s);
  testing::internal::CaptureStdout();
  EXPECT_EQ(printMailAppendInfo(), 0U);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "             array01: room 3\n                   b: hall\n");
}

// With a prefix on each line, no line of the body can be a lone dot, which would end the message
// in SMTP.
TEST(MailBody, EveryLineBeginsWithThePrefix) {
  std::tm time{};
  ::strptime("2004-03-05 13:04:05", "%F %T", &time);
  EXPECT_EQ(linePrefix(time, "array01", "room 3"), "Fri, Mar. 05 13:04:05 2004/array01/room 3/");
  EXPECT_EQ(linePrefix(time, "", ""), "Fri, Mar. 05 13:04:05 2004/ /");
  EXPECT_EQ(linePrefix(time, "a\r\n.", "\n."), "Fri, Mar. 05 13:04:05 2004/a  ./ ./");
  EXPECT_EQ(convertMessage("", ">"), ">");
  // LF, CRLF and a lone CR each end a line. After the dot's CR come a CRLF, an LF and the end of
  // the text, which give three bare prefixes.
  EXPECT_EQ(convertMessage("a\nb\r\nc\r.\r\r\n\n", ">"), ">a\r\n>b\r\n>c\r\n>.\r\n>\r\n>\r\n>");
}

class Mail : public testing::Test {
 protected:
  void SetUp() override {
    if (!obtainSmtpPort()) GTEST_SKIP() << "port 25 cannot be had, not even in a private network";
  }

  static KXResult sendTo(const std::string& server) {
    const EmailInfo info = settingsFor(server);
    return KX_SendEmailTest(nullptr, &info, "s", "b");
  }

  static std::string withoutDates(const std::string& text) {
    return std::regex_replace(text, std::regex{R"(\w{3}, \w{3}\. \d\d \d\d:\d\d:\d\d \d{4})"},
                              "DATE");
  }

  // One reply each for the greeting, helo, mail from, the two recipients, data and the finished
  // body. 251 accepts a recipient just as 250 does.
  const std::vector<std::string> willing_{"220 hi\r\n", "250 ok\r\n", "250 ok\r\n", "250 ok\r\n",
                                          "251 ok\r\n", "354 go\r\n", "250 ok\r\n"};
  TemporaryRoot root_;
};

TEST_F(Mail, ArrivesAtARealServer) {
  const RealMailServer server;
  const EmailInfo info = settingsFor(server.host());
  ASSERT_EQ(KX_SetEmailInfo(&info), 0U);
  ASSERT_EQ(KX_SendEmail("array01", "Alert", "disk fault\r\n.\r\nquit"), 0U);
  EXPECT_EQ(withoutDates(contentOf("delivered")),
            "lab.example array@lab.example ann@lab.example bob@lab.example\n"
            "From: array@lab.example\r\nTo: ann@lab.example, bob@lab.example\r\n"
            "Subject: Alert\r\n\r\n"
            "DATE/array01/disk fault\r\nDATE/array01/.\r\nDATE/array01/quit\r\n");
}

TEST_F(Mail, IsOneExactDialogueThatASubjectCannotExtend) {
  ScriptedMailServer server{willing_};
  const EmailInfo info = settingsFor(server.host());
  ASSERT_EQ(KX_SetEmailInfo(&info), 0U);
  ASSERT_EQ(KX_SetMailAppendInfo("array01", "room 3"), 0U);
  EXPECT_EQ(KX_SendEmail("array01", "a\r\nBcc: x", "disk fault"), 0U);
  EXPECT_EQ(withoutDates(server.received()),
            "helo lab.example\r\nmail from: array@lab.example\r\n"
            "rcpt to: ann@lab.example\r\nrcpt to: bob@lab.example\r\ndata\r\n"
            "From: array@lab.example\r\nTo: ann@lab.example, bob@lab.example\r\n"
            "Subject: a  Bcc: x\r\n\r\nDATE/array01/room 3/disk fault\r\n.\r\nquit\r\n");
}

TEST_F(Mail, FailsAtWhicheverStepTheServerRefusesOrHangsUp) {
  // Indexed by the step whose reply is bad: the end of what was sent before quit. At step 0
  // nothing has been sent, and no quit follows either.
  const std::string lastSent[] = {"",
                                  "helo lab.example",
                                  "from: array@lab.example",
                                  "to: ann@lab.example",
                                  "to: bob@lab.example",
                                  "data",
                                  "/ /b\r\n."};
  for (size_t step = 0; step < willing_.size(); ++step) {
    // A refusal, a code that does not start its line, a multi-line reply without its last line,
    // and an empty reply.
    for (const char* reply : {"421 busy\r\n", " 250\r\n", "250-cut off", ""}) {
      SCOPED_TRACE(std::to_string(step) + ": " + reply);
      std::vector<std::string> script = willing_;
      script[step] = reply;
      ScriptedMailServer server{script};
      EXPECT_EQ(sendTo(server.host()), 2564U);
      if (step == 0) {
        EXPECT_EQ(server.received(), "");
      } else {
        EXPECT_THAT(server.received(), testing::EndsWith(lastSent[step] + "\r\nquit\r\n"));
      }
    }
  }
}

TEST_F(Mail, KeepsInStepWithSplitAndMultiLineReplies) {
  std::vector<std::string> script = willing_;
  // A hyphen after the code announces more lines. The pieces even part the final code, 2 from 20,
  // so the client has to gather the whole reply before judging it.
  script[0] = "220-one\r\n|220-two\r\n2|20\r\n";
  EXPECT_EQ(sendTo(ScriptedMailServer{script}.host()), 0U);
  // One refusing line fails the mail, whether it comes first or last in the reply.
  for (const char* refusal : {"554 lost\r\n", "554-lost\r\n250 ok\r\n", "250-ok\r\n554 lost\r\n"}) {
    script.back() = refusal;
    EXPECT_EQ(sendTo(ScriptedMailServer{script}.host()), 2564U) << refusal;
  }

  script = willing_;
  script[0].insert(0, "220-" + std::string(70000, 'x') + "\r\n");
  EXPECT_EQ(sendTo(ScriptedMailServer{script}.host()), 2564U);
}

TEST_F(Mail, GivesEachReplyTenSecondsInAll) {
  using std::chrono::seconds;
  const std::string longLine = std::string(40, 'x') + "\r\n";
  // At one byte a second, seven replies of 8 bytes take about 56 seconds, each within its own ten.
  // The long greeting fails after 10 seconds, the long second reply after 8 + 10 = 18. Bytes keep
  // coming all the while, so a limit on each single read would not end these waits.
  const struct {
    size_t step;
    std::string reply;
    KXResult result;
    testing::Matcher<const std::string&> sent;
    seconds least, most;
  } cases[] = {
      {0, willing_[0], 0, testing::EndsWith("\r\n.\r\nquit\r\n"), seconds{50}, seconds{60}},
      {0, "220-" + longLine + "220 hi\r\n", 2564, testing::IsEmpty(), seconds{10}, seconds{12}},
      {1, "250 " + longLine, 2564, testing::Eq("helo lab.example\r\nquit\r\n"), seconds{17},
       seconds{20}},
  };
  for (const auto& [step, reply, result, sent, least, most] : cases) {
    SCOPED_TRACE(reply);
    std::vector<std::string> script = willing_;
    script[step] = reply;
    ScriptedMailServer server{script, seconds{1}};
    const auto start = monotonicTime();
    EXPECT_EQ(sendTo(server.host()), result);
    const auto took = monotonicTime() - start;
    EXPECT_GE(took, least);
    EXPECT_LT(took, most);
    EXPECT_THAT(server.received(), sent);
  }
}

TEST_F(Mail, NeedsCompleteSettingsAndAServer) {
  EXPECT_EQ(KX_SendEmail("u", "s", "b"), 2562U);
  EXPECT_EQ(KX_SendEmail("u", nullptr, "b"), 258U);
  EXPECT_EQ(sendTo(sim::freshLoopbackAddress()), 262U);
  EXPECT_EQ(sendTo("-no-name"), 262U);

  ScriptedMailServer server{willing_};
  EmailInfo info;
  for (char* field : {info.domain, info.smtp, info.from, info.to[1]}) {
    // Resets the record, so that one field at a time is empty. An empty recipient within the count
    // is an error here, though KX_SetEmailInfo merely skips it.
    info = settingsFor(server.host());
    field[0] = '\0';
    EXPECT_EQ(KX_SendEmailTest("", &info, "s", "b"), 2563U);
  }
  info.tonum = 0;
  EXPECT_EQ(KX_SendEmailTest("", &info, "s", "b"), 2563U);
  EXPECT_EQ(server.received(), "");
  EXPECT_FALSE(std::filesystem::exists("e-mail.cfg"));
  EXPECT_FALSE(std::filesystem::exists("mailinf"));
}

}  // namespace
}  // namespace qelm::test
