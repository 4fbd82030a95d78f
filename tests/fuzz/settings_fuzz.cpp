// The registry and the other files of an installation. An input is the choice of a file, and then
// its content. What they name is only read and stored again: never contacted, never run.
#include <cstring>

#include <qelm/alerts.h>
#include <qelm/front_end.h>
#include <qelm/mail.h>
#include <qelm/registry.h>
#include <qelm/utility_password.h>

#include "core/modify_info.h"
#include "fuzz/harness.h"
#include "ops/logins/scramble.h"
#include "support/room.h"
#include "support/temporary_root.h"

namespace qelm::fuzz {
namespace {

using test::Room;

// Rewriting the file must not lose or change the other units.
void readRegistry() {
  int count = 0;
  // A refused file or an empty registry ends here, because before.back() below needs at least one
  // element.
  if (checked(KX_GetUnitCount(&count)) != 0 || count == 0) return;
  std::vector<UnitParam> before(count);
  require(KX_GetUnitParamTable(count, before.data()) == 0, "what is counted can be listed");
  checked(KX_GetUnitParam(before.back().unit_name, Room{}));
  // A refused deletion is an acceptable outcome; only one reported as done is held to the count
  // below.
  if (checked(KX_UnitDelete(before.back().unit_name)) != 0) return;

  int left = 0;
  // With the sample's three units, u3 is deleted and exactly two must be left.
  require(KX_GetUnitCount(&left) == 0 && left == count - 1, "one unit is deleted, and no more");
}

// What is read and then accepted for storing must read the same again.
template <class Record, KXResult (*get)(Record*), KXResult (*set)(const Record*)>
void readAndStore() {
  // Both records start zeroed because memcmp looks at the whole of them: bytes that a getter
  // leaves untouched would otherwise differ by chance.
  Record first{};
  Record second{};
  // The short circuit matters: set sees the record only after get has succeeded, and a refusal by
  // either ends the check without a finding.
  if (checked(get(&first)) != 0 || checked(set(&first)) != 0) return;
  require(get(&second) == 0 && std::memcmp(&first, &second, sizeof first) == 0,
          "what was stored reads back");
}

// Storing leaves out empty recipients, which a line that begins with CR or NUL reads as.
KXResult getStorableEmailInfo(EmailInfo* info) {
  if (KXResult rc = KX_GetEmailInfo(info)) return rc;
  // The copy keeps the recipients readable while the array in info is cleared and refilled.
  const EmailInfo read = *info;
  // Clearing every slot leaves zeros behind the last recipient kept, which the bytewise comparison
  // in readAndStore relies on.
  std::memset(info->to, 0, sizeof info->to);
  info->tonum = 0;
  for (int i = 0; i < read.tonum; ++i) {
    // Closes the gaps in order: "", "y", "", "z" with tonum 4 becomes "y", "z" with tonum 2.
    if (read.to[i][0] != '\0') std::memcpy(info->to[info->tonum++], read.to[i], sizeof read.to[i]);
  }
  return 0;
}

void readAppendTexts() {
  char text[QELM_MAIL_APPEND_SIZE];
  if (checked(KX_GetMailAppendInfo("u1", text)) != 0) return;
  // The sample holds texts for u1 and u3 only, so there this adds an entry instead of replacing
  // one.
  if (checked(KX_SetMailAppendInfo("u2", "room 3")) != 0) return;
  require(KX_GetMailAppendInfo("u2", text) == 0 && std::strcmp(text, "room 3") == 0,
          "what was stored reads back");
  checked(KX_DelMailAppendInfo("u1"));
}

void readConfiguration() {
  checked(ModifyInfoConverter::getModifyInfo("qelm.conf", "log", 256).error());
  checked(scramblePassword("secret").error());
}

void readLabels() {
  checked(KX_GetLabelList(Room{QELM_MAX_LABELS}, Room{}));
  checked(KX_ModifyInfo("OPT1", 8, Room{8}));
}

void readCatalogue() {
  for (const KXResult code : {258U, 0x01052400U, 0x01062900U}) {
    checked(KX_GetMessageText(QELM_ENGLISH, code, Room{QELM_MESSAGE_SIZE}));
  }
}

void readRuntimes() {
  checked(KX_JavaVersionCheck("17.0.2"));
  checked(KX_GetFileLine("check2", 8, Room{9}));
}

// One file under test: its name, a way to write a valid sample of it, and the calls that read it.
// The reader is given no name, so the file must already be in place when it runs.
struct Settings {
  const char* file;
  void (*putSample)(const char* file);
  void (*read)();
};

// Seeds record an entry's index here as their choice, so inserting or reordering entries makes
// stored inputs select another file.
const Settings kSettings[] = {
    {"utlprm.inf",
     [](const char* file) {
       test::putFile(file,
                     "# units\n"
                     "u1; room\\;3; LAN; KX440; DUAL; ON; 192.0.2.1; b.invalid\n"
                     "u2; ; RS; KX220; SINGLE; OFF; /dev/null; \n"
                     "u3; lab; SCSI; KX110; SINGLE; OFF; ; c0t0\n");
     },
     readRegistry},
    {"e-mail.cfg",
     [](const char*) {
       const EmailInfo info{1, "a.invalid", "192.0.2.1", "x@a.invalid", 2, {"y@a.invalid", "z"}};
       checked(KX_SetEmailInfo(&info));
     },
     readAndStore<EmailInfo, getStorableEmailInfo, KX_SetEmailInfo>},
    {"Execap.cfg",
     [](const char*) {
       const ExProgramInfo info{1, 0, "true"};
       checked(KX_SetExProgramInfo(&info));
     },
     readAndStore<ExProgramInfo, KX_GetExProgramInfo, KX_SetExProgramInfo>},
    {"mailinf",
     [](const char*) {
       for (const char* unit : {"u1", "u3"}) checked(KX_SetMailAppendInfo(unit, "rack 7"));
     },
     readAppendTexts},
    {"interval.cfg", [](const char*) { checked(KX_SetAlertInterval(30)); },
     [] { checked(KX_GetAlertInterval(Room{})); }},
    // A password of the stored length would cost 20000 rounds of hashing, so this one is too long.
    {"kxutil.pas", [](const char*) { checked(KX_PasswdChange("secret")); },
     [] { checked(KX_PasswdCheck(std::string(101, 'x').c_str())); }},
    {"qelm.conf",
     [](const char* file) {
       test::putFile(file, "# settings\nlog=logs\nscramble=00112233445566778899AABBCCDDEEFF\n");
     },
     readConfiguration},
    {"modify", [](const char* file) { test::putFile(file, "KX330=Mid\nKX440=Large\nOPT1=One\n"); },
     readLabels},
    {"kx.msg",
     [](const char* file) { test::putFile(file, test::contentOf(QELM_CATALOGUE).substr(0, 1500)); },
     readCatalogue},
    {"check2", [](const char* file) { test::putFile(file, "11\n17\n\n21\n"); }, readRuntimes},
};

}  // namespace

std::vector<std::string> seeds() {
  std::vector<std::string> all;
  for (const Settings& settings : kSettings) {
    settings.putSample(settings.file);
    // The size before the push equals the index of this entry in kSettings, so the first seed
    // carries choice 0.
    all.push_back(choice(all.size()) + test::contentOf(settings.file));
    require(all.back().size() > 1, "the sample is written");
    // Each sample is removed once it is copied, so that the next one is written without it in
    // place.
    std::filesystem::remove(settings.file);
  }
  return all;
}

// The choice must be taken first, since what remains of the input is the file's content. The
// reader may rewrite the file or delete it; the final remove copes with both, as a missing file is
// no error to it.
void run(Input input) {
  const Settings& settings = input.oneOf(kSettings);
  test::putFile(settings.file, input.rest());
  settings.read();
  std::filesystem::remove(settings.file);
}

}  // namespace qelm::fuzz
