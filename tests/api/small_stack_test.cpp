// A Java thread may have no more stack than this. A call that needs more ends the test program.
#include <pthread.h>

#include <functional>

#include <qelm/all_information.h>
#include <qelm/lu_mapping.h>
#include <qelm/results.h>

#include "support/furnish.h"
#include "support/imports.h"
#include "support/room.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// Runs the call on a thread with 256 KiB of stack and returns its result. The large guard area
// makes an overrun hit protected memory instead of other data.
KXResult onSmallStack(const std::function<KXResult()>& call) {
  constexpr size_t kStackSize = 256 * 1024;
  constexpr size_t kGuardSize = 8 * 1024 * 1024;  // no record is large enough to reach over it

  // Stays in place if the thread cannot be created, so the caller does not take that for success.
  KXResult result = QELM_E_SYSTEM;
  auto job = [&] { result = call(); };
  // Captures nothing, as pthread_create needs a plain function pointer. The job comes in through
  // the argument.
  const auto start = [](void* argument) -> void* {
    (*static_cast<decltype(job)*>(argument))();
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  EXPECT_EQ(pthread_attr_setstacksize(&attributes, kStackSize), 0);
  EXPECT_EQ(pthread_attr_setguardsize(&attributes, kGuardSize), 0);
  pthread_t thread;
  // Joining before the return keeps job, call and result alive for as long as the thread uses
  // them.
  if (pthread_create(&thread, &attributes, start, &job) == 0) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return result;
}

TEST(SmallStack, IsEnoughToReadEverything) {
  for (const sim::Profile& profile : {kKX220Fibre, kKX330Fibre, kKX330With128Lus, kKX440Fibre}) {
    TestArray array{profile};
    furnish(*array);
    EXPECT_EQ(onSmallStack([] { return KX_GetAllInformation(kUnit, Room{}); }), 0U)
        << profile.revision;
  }
}

TEST(SmallStack, IsEnoughForTheMapping) {
  TestArray array;
  furnish(*array);
  // On the heap, so the record itself takes up no stack.
  const auto all = std::make_unique<LuMapping>();
  LuMappingHGInfo group;
  int mode = 0;
  // The order matters: each Set sends back the record that the Get before it has filled.
  const std::function<KXResult()> calls[] = {
      [&] { return KX_GetLuMappingListAll(kUnit, all.get()); },
      [&] { return KX_SetLuMappingListAll(kUnit, all.get()); },
      [&] { return KX_GetLuMappingList(kUnit, 0, 0, 5, &mode, &group); },
      [&] { return KX_SetLuMappingList(kUnit, 0, 0, 5, 0, &group); },
      [&] { return KX_ChangeMappingMode(kUnit, 0); }};
  // The pointer difference is the index of the call that failed.
  for (const auto& call : calls) EXPECT_EQ(onSmallStack(call), 0U) << &call - calls;
}

TEST(SmallStack, IsEnoughForEveryImport) {
  for (const auto& imports : {reportImports(), hostImports()}) {
    for (const Import& import : imports) {
      SCOPED_TRACE(import.name + (' ' + import.profile.revision));
      TestArray array{import.profile};
      furnish(*array);
      // Writing the sample file runs on the small stack too, ahead of the import that reads it.
      const KXResult written = onSmallStack(import.putSample);
      if (written == QELM_E_NOT_SUPPORTED) continue;  // a C library without the Japanese converter
      EXPECT_EQ(written, 0U);
      EXPECT_EQ(onSmallStack(import.run), 0U);
    }
  }
}

}  // namespace
}  // namespace qelm::test
