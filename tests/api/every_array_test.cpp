// The functions for an array's information and settings, on every kind of array. What they put
// where is tested by family; here each is shown to serve the arrays that it should, and no other.
#include <cstring>
#include <functional>
#include <memory>

#include <qelm/clock.h>
#include <qelm/command_device.h>
#include <qelm/drives.h>
#include <qelm/fibre.h>
#include <qelm/lan.h>
#include <qelm/options.h>
#include <qelm/remote_path.h>
#include <qelm/running_options.h>
#include <qelm/settings.h>
#include <qelm/sync_control.h>
#include <qelm/target_id.h>
#include <qelm/tuning.h>
#include <qelm/unit_information.h>
#include <qelm/wizard.h>

#include "core/text.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// Calls a function with the records that it works on, or with a null pointer.
using Call = std::function<KXResult(void* records, const sim::Profile&)>;

// The last controller that the array has.
int ctlOf(const sim::Profile& array) { return array.dual ? 1 : 0; }

#define CALL(Record, ...)                                         \
  [](void* records, [[maybe_unused]] const sim::Profile& array) { \
    auto* r = static_cast<Record*>(records);                      \
    return __VA_ARGS__;                                           \
  }
#define READ(Record, get) #get, CALL(Record, get(kUnit, r)), nullptr
#define PAIR(Record, get, set) #get, CALL(Record, get(kUnit, r)), CALL(Record, set(kUnit, r))

// clang-format off
const sim::Profile kArrays[] = {
    {"0409/A"}, {"0409/A", true, 3}, {"0459/A"},
    {"0508/A"}, {"0559/A"}, {"0559/A", true, 1}, {"3559/A"},
    {"0653/A"}, {"0652/A", true, 2}};

const struct {
  const char* name;
  Call get, set;
  std::array<KXResult, std::size(kArrays)> results{};
} kFunctions[] = {
    //                                                              KX220           KX330                KX440
    {READ(UnitInformation, KX_GetUnitInformation)},
    {READ(DiskDrive, KX_GetDriveStatus)},
    {READ(DiskDriveInformation, KX_GetDriveInformationAll)},
    {READ(Option, KX_GetOption)},
    {READ(ZelkSrcInfo, KX_GetZelkSrcPath),                          {257, 257, 257}},
    {PAIR(UnitIdentifier, KX_GetUnitIdentifier, KX_SetUnitIdentifier),
                                                                    {279, 279, 279,  279, 279, 279, 279}},
    {PAIR(DiskDriveRestoration, KX_GetDiskDriveRestoration, KX_SetDiskDriveRestoration)},
    {PAIR(Threshold, KX_GetThreshold, KX_SetThreshold)},
    {PAIR(PrefetchInformation, KX_GetPrefetchInformation, KX_SetPrefetchInformation)},
    {PAIR(OnlineVerify, KX_GetOnlineVerify, KX_SetOnlineVerify)},
    {PAIR(tm, KX_GetUnitTime, KX_SetUnitTime)},
    {PAIR(WarningInfo, KX_GetWarningInfo, KX_SetWarningInfo),       {257, 257, 257}},
    {PAIR(CommandDevice, KX_GetCommandDevice, KX_SetCommandDevice), {257, 257, 257}},
    {PAIR(TuningParam, KX_GetTuningParam, KX_SetTuningParam),       {279, 279, 279,  279, 279, 279, 279}},
    {PAIR(OnlineTuningParam, KX_GetOnlineTuningParam, KX_SetOnlineTuningParam),
                                                                    {279, 279, 279,  279, 279, 279, 279}},
    {PAIR(OnlineSystemParam, KX_GetOnlineSystemParam, KX_SetOnlineSystemParam),
                                                                    {279, 279, 279,  279, 279, 279, 279}},
    {"LAN",
     CALL(LANInformation, KX_GetLANInformation(kUnit, ctlOf(array), r)),
     CALL(LANInformation, KX_SetLANInformation(kUnit, ctlOf(array), r, 0))},
    {"sync control",
     CALL(SyncControl, KX_GetSyncControl(kUnit, ctlOf(array), r)),
     CALL(SyncControl, KX_SetSyncControl(kUnit, ctlOf(array), r, 0)),
                                                                    {0,   0,   267,  0,   267, 267, 267,  279, 279}},
    {"running options",
     CALL(NowWZParameter, KX_GetNowWZParam(kUnit, ctlOf(array), r)),
     CALL(NowWZParameter, KX_SetNowWZParam(kUnit, ctlOf(array), r)),
                                                                    {257, 257, 257,  0,   0,   0,   0,    279, 279}},
    {"fibre",
     CALL(FibreInformation, KX_GetFibreInformation(kUnit, r, r ? r + 1 : r)),
     CALL(FibreInformation, KX_SetFibreInformation(kUnit, r, r ? r + 1 : r)),
                                                                    {267, 267, 0,    267}},
    {"target IDs",
     CALL(TargetId, KX_GetTargetId(kUnit, ctlOf(array), r ? r + 1 : r, r)),
     CALL(TargetId, KX_SetTargetId(kUnit, ctlOf(array), r, 0)),     {0,   0,   0,    0,   0,   0,   0,    279, 279}},
    {"wizard",
     CALL(WizardParam, KX_GetWizardParam(kUnit, array.revision.c_str(), array.deviceType, r)),
     CALL(WizardParam, KX_SetWizardParam(kUnit, r, array.revision.c_str(), array.deviceType))},
};
// clang-format on

// Zeroed room for what any of the functions fills.
using Records = std::array<FibreInformation, 2>;

TEST(EveryArray, WhatIsReadCanBeWrittenBackAndStaysAsItWas) {
  for (size_t kind = 0; kind < std::size(kArrays); ++kind) {
    for (const bool dual : {false, true}) {
      sim::Profile profile = kArrays[kind];
      profile.dual = dual;
      const TestArray array{profile};
      for (const auto& [name, get, set, results] : kFunctions) {
        SCOPED_TRACE(formatText("%s, kind %zu, dual %d", name, kind, dual));
        const auto before = std::make_unique<Records>();
        const auto after = std::make_unique<Records>();
        EXPECT_EQ(get(before.get(), profile), results.at(kind));
        if (!set) continue;
        const auto sent = std::make_unique<Records>(*before);
        EXPECT_EQ(set(sent.get(), profile), results.at(kind));
        EXPECT_EQ(get(after.get(), profile), results.at(kind));
        EXPECT_EQ(std::memcmp(before.get(), after.get(), sizeof(Records)), 0);
      }
    }
  }
}

TEST(EveryArray, ANullRecordIsRefusedBeforeAnyContact) {
  TestArray array;
  for (const auto& [name, get, set, results] : kFunctions) {
    EXPECT_EQ(get(nullptr, array->profile()), 258U) << name;
    EXPECT_EQ(set ? set(nullptr, array->profile()) : 258U, 258U) << name;
  }
  EXPECT_TRUE(array->commands().empty());
}

}  // namespace
}  // namespace qelm::test
