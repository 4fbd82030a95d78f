// One call of each kind, with a mishap at every point of it in turn. Whatever happens, the call
// returns, gives 0 only when its work is done, and keeps no memory and no descriptor.
#include <fcntl.h>

#include <functional>

#include <qelm/host_access_files.h>
#include <qelm/microcode.h>
#include <qelm/raid_groups.h>
#include <qelm/raw_access.h>
#include <qelm/results.h>
#include <qelm/settings.h>
#include <qelm/traces.h>

#include "core/bytes.h"
#include "core/text.h"
#include "sim/families/storage.h"
#include "sim/families/traces.h"
#include "support/allocations.h"
#include "support/microcode_disks.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

using sim::Link;

struct Work {
  const char* name;
  sim::Profile profile;
  size_t recordSize;                           // of what the call gives back
  std::function<KXResult(void* record)> call;  // may write the file "out"
  std::function<void()> putFiles = [] {};
  std::optional<size_t> serialPieceLength = {};
  // What the call gives without a root, and so when a path under the root finds no memory.
  std::vector<KXResult> withoutRoot = {QELM_E_NO_ROOT};
};

using Case = std::tuple<Work, Link>;

void PrintTo(const Case& each, std::ostream* out) {
  const auto& [work, link] = each;
  *out << work.name << (link == Link::Lan ? "OnTheLan" : "OnASerialLine");
}

const sim::Profile kSingleKX330{.revision = "0559/A", .dual = false};

// The one DUAL unit, where a call may turn to the other controller and still succeed.
const Work kRead{"Read", kKX440Fibre, QELM_MAX_RAID_GROUPS * sizeof(RaidGroup), [](void* record) {
                   return KX_GetRaidGroups(kUnit, static_cast<RaidGroup*>(record));
                 }};

// One dialogue. On a serial line, what one attempt left unread would spoil the next.
const Work kOnePage{"OnePage", kSingleKX330, 0,
                    [](void*) { return KX_ModeSense(kUnit, 0x35, 0, 0, "out"); }};

const Work kWrite{"Write", kSingleKX330, 0, [](void*) {
                    const OnlineVerify verify{QELM_VERIFY_ON, 30};
                    return KX_SetOnlineVerify(kUnit, &verify);
                  }};

// The smallest page that travels in pieces, of which it has three. In serial messages of the usual
// length the sweep would take minutes.
const Work kDividedWrite{"DividedWrite",
                         kKX440Fibre,
                         0,
                         [](void*) { return KX_ModeSelect(kUnit, 0x3E, 0x81, 0, "in"); },
                         [] { putFile("in", ""); },
                         0x4000};

const Work kDiagnostic{"Diagnostic", kSingleKX330, 0,
                       [](void*) { return KX_CreateTraceFile(kUnit, 0, 1, 0, "out"); }};

// Without a root the registry is missing, and the microcode has no working directory.
const Work kDownload{"Download",
                     kSingleKX330,
                     0,
                     [](void*) { return KX_MicroDownload(kUnit, 0, 0, 0); },
                     [] {
                       putDisksFor(kSingleKX330);
                       ASSERT_EQ(KX_MicroFileConcat2(kUnit, "d01"), 0U);
                     },
                     {},
                     {QELM_E_NO_ROOT, QELM_E_INVALID_ARGUMENT}};

const Work kImport{"Import", kSingleKX330, 2 * sizeof(TargetId),
                   [](void* record) {
                     auto* ids = static_cast<TargetId*>(record);
                     return KX_TargetIdImport(kUnit, "in", &ids[0], &ids[1]);
                   },
                   [] {
                     putFile("in",
                             "Information file for Target ID configuration\nM-TID,M-LUN : YES\n"
                             "Data\nPort Target ID H-LUN LUN\n0A -- 0 5 with a long remark\n");
                   }};

int openDescriptors() {
  int count = 0;
  for (int fd = 0; fd < 256; ++fd) count += ::fcntl(fd, F_GETFD) != -1;
  return count;
}

class Mishap : public testing::TestWithParam<Case> {
 protected:
  // A run without a mishap shows what the work is.
  void SetUp() override {
    descriptors_ = openDescriptors();
    replaceArray();
    work_.putFiles();
    forgetWork();
    ASSERT_EQ(work_.call(record_.data()), 0U);
    done_ = workDone();
    dialogueLengths = array()->dialogueLengths();
  }

  // The simulator has descriptors too, so they are counted when it is gone.
  void TearDown() override {
    array_.reset();
    EXPECT_EQ(openDescriptors(), descriptors_);
  }

  sim::Simulator& array() { return *array_; }

  void replaceArray() {
    array_.emplace(work_.profile, std::get<Link>(GetParam()));
    array()->family<sim::Storage>().addLu(0);
    array()->family<sim::Traces>().trace[{.kind = 1}] = sim::Image(1500, 't');
    if (work_.serialPieceLength) array()->serialPieceLength = *work_.serialPieceLength;
    registerAlone(array());
  }

  // Runs the call through `under`, and checks what must hold after any mishap.
  KXResult attempt(auto under) {
    forgetWork();
    const long held = blocksHeld();
    const KXResult result = under([&] { return work_.call(record_.data()); });
    EXPECT_EQ(blocksHeld(), held);
    EXPECT_TRUE(result != 0 || workDone() == done_) << "success, but the work is not done";
    return result;
  }

  std::vector<int> dialogueLengths;

 private:
  void forgetWork() {
    record_.assign(work_.recordSize, 0);
    std::filesystem::remove("out");
    array()->clearLog();
  }

  // The record, the file, and all that the array was given to keep.
  std::string workDone() {
    std::string all = std::string{asText(record_)} + contentOf("out");
    for (const sim::PageWrite& write : array()->writes()) all += asText(write.body);
    for (const sim::Command& block : array()->commands(Op::WriteBuffer)) all += asText(block.data);
    return all;
  }

  const Work& work_ = std::get<Work>(GetParam());
  TemporaryRoot root_;
  std::optional<sim::Simulator> array_;
  std::vector<uint8_t> record_;
  std::string done_;
  int descriptors_ = 0;
};

using BrokenConnection = Mishap;

TEST_P(BrokenConnection, AtAnyMessageIsNeverTakenForSuccess) {
  for (int dialogue = 0; dialogue < std::ssize(dialogueLengths); ++dialogue) {
    for (int message = 0; message < dialogueLengths[dialogue] && !HasFailure(); ++message) {
      SCOPED_TRACE(formatText("dialogue %d, message %d", dialogue, message));
      if (array().link() == Link::Serial) replaceArray();  // a hang-up ends the line for good
      array()->inject({.skip = dialogue, .hangUpAt = message});

      const KXResult result = attempt([](auto call) { return call(); });
      EXPECT_NE(result, QELM_E_OUT_OF_MEMORY);
      // Nothing makes up for the last dialogue, which also shows that the hang-up took place.
      EXPECT_TRUE(result != 0 || dialogue + 1 < std::ssize(dialogueLengths));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, BrokenConnection,
                         testing::Combine(testing::Values(kRead, kWrite, kDividedWrite, kDiagnostic,
                                                          kDownload),
                                          testing::Values(Link::Lan, Link::Serial)),
                         testing::PrintToStringParamName());

class FailedAllocation : public Mishap {
 protected:
  // From each allocation in turn, so many fail. A call may succeed when only log lines are lost.
  void sweep(int count) {
    int refusals = 0;
    bool struck = true;
    for (int skip = 0; struck && !HasFailure(); ++skip) {
      SCOPED_TRACE(formatText("allocation %d", skip));
      const KXResult result = attempt([&](auto call) {
        const FailingAllocations failing{skip, count};
        const KXResult rc = call();
        struck = failing.struck();
        return rc;
      });
      EXPECT_TRUE(
          result == 0 ||
          (struck && (result == QELM_E_OUT_OF_MEMORY ||
                      std::ranges::count(std::get<Work>(GetParam()).withoutRoot, result) != 0)))
          << result;
      refusals += result != 0;
    }
    EXPECT_GT(refusals, 0);
  }
};

TEST_P(FailedAllocation, OnceIsReportedOrHarmless) { sweep(1); }

// Cleaning up must not need memory either.
TEST_P(FailedAllocation, ForGoodIsReportedOrHarmless) { sweep(sim::kAlways); }

INSTANTIATE_TEST_SUITE_P(
    , FailedAllocation,
    testing::Values(std::tuple{kRead, Link::Lan}, std::tuple{kWrite, Link::Lan},
                    std::tuple{kOnePage, Link::Serial}, std::tuple{kDiagnostic, Link::Lan},
                    std::tuple{kDownload, Link::Lan}, std::tuple{kImport, Link::Lan}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace qelm::test
