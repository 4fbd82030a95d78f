/*
 * Calls storage functions on arrays whose microcode revision lacks them, and compares both the
 * return code and the number of commands sent. A table row wraps its call in a function without
 * arguments, so that functions with different record types share one loop. Each row gets a fresh
 * array before its call runs, which keeps the command counts apart.
 */
#include <qelm/formatting.h>
#include <qelm/integrated_lus.h>
#include <qelm/pairs.h>
#include <qelm/turbo_lu.h>

#include "storage_array.h"

namespace qelm::test {
namespace {

template <class Record>
KXResult callWithBlank(KXResult (*function)(const char*, Record*)) {
  // A null record must fail with 258 on these arrays too, ahead of the answer about the missing
  // function.
  EXPECT_EQ(function(kUnit, nullptr), 258U);
  return function(kUnit, std::make_unique<std::remove_const_t<Record>>().get());
}

TEST(StorageFunctions, TurnAwayArraysThatLackThem) {
  const struct {
    const char* revision;
    KXResult expected;
    KXResult (*call)();
  } cases[] = {
      {"0403/A", 257, [] { return callWithBlank(KX_GetTurboLU); }},
      {"0403/A", 257, [] { return callWithBlank(KX_SetTurboLU); }},
      {"0405/A", 257, [] { return callWithBlank(KX_LogicalUnitFormatStatusList); }},
      {"0459/A", 257, [] { return callWithBlank(KX_SetIntegrationLU); }},
      {"0459/A", 257, [] { return callWithBlank(KX_IntegrationLUInfo); }},
      {"0459/A", 257, [] { return callWithBlank(KX_GetCouplingInfo); }},
      {"0559/A", 279, [] { return callWithBlank(KX_EntryFormatList); }},
      {"0559/A", 279, [] { return callWithBlank(KX_GetPairLuInfo); }},
      {"0651/M", 257, [] { return callWithBlank(KX_GetFormatStatusList); }},
      {"0651/M", 257, [] { return callWithBlank(KX_LogicalUnitRealloc); }},
      {"0651/M", 257, [] { return KX_LogicalUnitInvalid(kUnit, 0); }},
      {"0652/A", 257, [] { return callWithBlank(KX_GetPairLuInfo); }},
  };
  for (const auto& [revision, expected, call] : cases) {
    StorageArray array{{.revision = revision}};
    EXPECT_EQ(call(), expected) << revision;
    // A 279 is settled without asking the array, while a 257 costs exactly one command for the
    // whole row.
    EXPECT_EQ(array->commands().size(), expected == 279 ? 0U : 1U) << revision;
  }
}

}  // namespace
}  // namespace qelm::test
