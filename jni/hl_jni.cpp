// The native methods that are one of the frame's shapes and nothing more, by name.
#include "frame.h"

namespace qelm::jni {

NATIVE(jint, AlertCheck, jstring unit, jint ctl) {
  return Frame{env}.getInt(KX_AlertCheck, UnitName{unit}, ctl);
}

NATIVE(void, AppLogPut, jstring text) { Frame{env}.act(KX_AppLogPut, LongText{text}); }

NATIVE(void, CancelMicroFileConcat) { Frame{env}.act(KX_CancelMicroFileConcat); }

NATIVE(void, ChangeHG, jstring unit, jint ctl, jint port, jint group, jobject config) {
  Frame{env}.act(KX_ChangeHG, UnitName{unit}, ctl, port, group, In{java::HGConfig, config});
}

NATIVE(void, ChangeMappingMode, jstring unit, jint mode) {
  Frame{env}.act(KX_ChangeMappingMode, UnitName{unit}, mode);
}

NATIVE(void, ChangeUser, jstring unit, jint ctl, jobject oldAccount, jobject newAccount) {
  Frame{env}.act(KX_ChangeUser, LongText{unit}, ctl, In{java::KXUserInfo, oldAccount},
                 In{java::KXUserInfo, newAccount});
}

NATIVE(jint, CheckLogin, jstring unit, jint ctl) {
  return Frame{env}.getInt(KX_CheckLogin, LongText{unit}, ctl);
}

NATIVE(void, ConfigExport, jstring unit, jstring path) {
  Frame{env}.act(KX_ConfigExport, UnitName{unit}, LongText{path});
}

NATIVE(void, ConfigImport, jstring unit, jstring path) {
  Frame{env}.act(KX_ConfigImport, UnitName{unit}, LongText{path});
}

NATIVE(void, CreateHG, jstring unit, jint ctl, jint port, jint group, jobject config) {
  Frame{env}.act(KX_CreateHG, UnitName{unit}, ctl, port, group, In{java::HGConfig, config});
}

NATIVE(void, CreateTraceFile, jstring unit, jint area, jint kind, jint ctl, jstring path) {
  Frame{env}.act(KX_CreateTraceFile, UnitName{unit}, area, kind, ctl, LongText{path});
}

NATIVE(void, CreateTraceFile2, jstring unit, jint area, jstring path) {
  Frame{env}.act(KX_CreateTraceFile2, UnitName{unit}, area, LongText{path});
}

NATIVE(void, DelMailAppendInfo, jstring unit) {
  Frame{env}.act(KX_DelMailAppendInfo, UnitName{unit});
}

NATIVE(void, DelZelkSrcPath, jstring unit) { Frame{env}.act(KX_DelZelkSrcPath, UnitName{unit}); }

NATIVE(void, DeleteAllUser, jstring unit, jint ctl) {
  Frame{env}.act(KX_DeleteAllUser, LongText{unit}, ctl);
}

NATIVE(void, DeleteHGList, jstring unit, jobject marks) {
  Frame{env}.act(KX_DeleteHGList, UnitName{unit}, In{java::DeleteHGList, marks});
}

NATIVE(void, DeleteUser, jstring unit, jint ctl, jobject account) {
  Frame{env}.act(KX_DeleteUser, LongText{unit}, ctl, In{java::KXUserInfo, account});
}

NATIVE(jobject, DriveReconstructInformation, jstring unit, jint row, jint port) {
  return Frame{env}.get(java::DriveReconstructInformation, KX_DriveReconstructInformation,
                        UnitName{unit}, row, port);
}

NATIVE(void, EntryFormatList, jstring unit, jobject list) {
  Frame{env}.act(KX_EntryFormatList, UnitName{unit}, In{java::FormatList, list});
}

NATIVE(void, EnvironmentCheck) { Frame{env}.act(KX_EnvironmentCheck); }

NATIVE(void, ErrLogDelete) { Frame{env}.act(KX_ErrLogDelete); }

NATIVE(void, ErrLogPut, jstring text) { Frame{env}.act(KX_ErrLogPut, LongText{text}); }

NATIVE(void, ExecuteProgram) { Frame{env}.act(KX_ExecuteProgram); }

NATIVE(void, ExecuteProgramTest, jobject info) {
  Frame{env}.act(KX_ExecuteProgramTest, In{java::ExProgramInfo, info});
}

NATIVE(jint, FDDTest, jstring unit, jint ctl) {
  return Frame{env}.getInt(KX_FDDTest, UnitName{unit}, ctl);
}

NATIVE(void, GUIInitialize, jobject settings) {
  Frame{env}.act(KX_GUIInitialize, In{java::GUIInitialize, settings});
}

NATIVE(jint, GetAlertInterval) { return Frame{env}.getInt(KX_GetAlertInterval); }

NATIVE(jobject, GetAutoDump, jstring unit, jint ctl) {
  return Frame{env}.get(java::AutoDump, KX_GetAutoDump, UnitName{unit}, ctl);
}

NATIVE(jobject, GetCommandDevice, jstring unit) {
  return Frame{env}.get(java::CommandDevice, KX_GetCommandDevice, UnitName{unit});
}

NATIVE(jobject, GetCouplingInfo, jstring unit) {
  return Frame{env}.get(java::CouplingInfo, KX_GetCouplingInfo, UnitName{unit});
}

NATIVE(jobject, GetDiskDriveRestoration, jstring unit) {
  return Frame{env}.get(java::DiskDriveRestoration, KX_GetDiskDriveRestoration, UnitName{unit});
}

NATIVE(jobject, GetDriveInformation, jstring unit, jint port, jint row) {
  return Frame{env}.get(java::DiskDriveInformation, KX_GetDriveInformation, UnitName{unit}, port,
                        row);
}

NATIVE(jobjectArray, GetDriveInformationAll, jstring unit) {
  return Frame{env}.getArray(java::DiskDriveInformation, QELM_MAX_DRIVES, KX_GetDriveInformationAll,
                             UnitName{unit});
}

NATIVE(jobject, GetExProgramInfo) {
  return Frame{env}.get(java::ExProgramInfo, KX_GetExProgramInfo);
}

NATIVE(jobjectArray, GetFibreInformation, jstring unit) {
  return Frame{env}.getPair(java::FibreInformation, KX_GetFibreInformation, UnitName{unit});
}

NATIVE(jobject, GetFormatStatusList, jstring unit) {
  return Frame{env}.get(java::FormatStatusList, KX_GetFormatStatusList, UnitName{unit});
}

NATIVE(jobject, GetHGList, jstring unit) {
  return Frame{env}.get(java::HGList, KX_GetHGList, UnitName{unit});
}

NATIVE(jobject, GetHGOption, jstring unit, jint ctl, jint port, jint group) {
  return Frame{env}.get(java::HGOptionInfo, KX_GetHGOption, UnitName{unit}, ctl, port, group);
}

NATIVE(jobject, GetHGOptionAll, jstring unit) {
  return Frame{env}.get(java::HGOption, KX_GetHGOptionAll, UnitName{unit});
}

NATIVE(jobject, GetIntegrationPinInfo, jstring unit) {
  return Frame{env}.get(java::PINInformation, KX_GetIntegrationPinInfo, UnitName{unit});
}

NATIVE(jobject, GetLANInformation, jstring unit, jint ctl) {
  return Frame{env}.get(java::LANInformation, KX_GetLANInformation, UnitName{unit}, ctl);
}

NATIVE(jint, GetLastLogicalUnit, jstring unit) {
  return Frame{env}.getInt(KX_GetLastLogicalUnit, UnitName{unit});
}

NATIVE(jobjectArray, GetLogicalUnit, jstring unit) {
  return Frame{env}.getArray(java::LogicalUnit, QELM_MAX_LUS, KX_GetLogicalUnit, UnitName{unit});
}

NATIVE(jobject, GetLogicalUnit1, jstring unit, jint lun) {
  return Frame{env}.get(java::LogicalUnit, KX_GetLogicalUnit1, UnitName{unit}, lun);
}

NATIVE(jobject, GetLuMappingListAll, jstring unit) {
  return Frame{env}.get(java::LuMapping, KX_GetLuMappingListAll, UnitName{unit});
}

NATIVE(jint, GetMicroDownloadCount, jstring unit) {
  return Frame{env}.getInt(KX_GetMicroDownloadCount, UnitName{unit});
}

NATIVE(jobject, GetNowWZParam, jstring unit, jint ctl) {
  return Frame{env}.get(java::NowWZParameter, KX_GetNowWZParam, UnitName{unit}, ctl);
}

NATIVE(jobject, GetOnlineSystemParam, jstring unit) {
  return Frame{env}.get(java::OnlineSystemParam, KX_GetOnlineSystemParam, UnitName{unit});
}

NATIVE(jobject, GetOnlineTuningParam, jstring unit) {
  return Frame{env}.get(java::OnlineTuningParam, KX_GetOnlineTuningParam, UnitName{unit});
}

NATIVE(jobject, GetOnlineVerify, jstring unit) {
  return Frame{env}.get(java::OnlineVerify, KX_GetOnlineVerify, UnitName{unit});
}

NATIVE(jobjectArray, GetOption, jstring unit) {
  return Frame{env}.getArray(java::Option, QELM_MAX_OPTIONS, KX_GetOption, UnitName{unit});
}

NATIVE(jint, GetPinInfo, jstring unit, jint lun) {
  return Frame{env}.getInt<uint32_t>(KX_GetPinInfo, UnitName{unit}, lun);
}

NATIVE(jint, GetPinInfoGetTime, jstring unit, jint lun) {
  return Frame{env}.getInt<uint32_t>(KX_GetPinInfoGetTime, UnitName{unit}, lun);
}

NATIVE(jobject, GetPortOption, jstring unit) {
  return Frame{env}.get(java::PortOption, KX_GetPortOption, UnitName{unit});
}

NATIVE(jobject, GetPrefetchInformation, jstring unit) {
  return Frame{env}.get(java::PrefetchInformation, KX_GetPrefetchInformation, UnitName{unit});
}

NATIVE(jobjectArray, GetRaidGroups, jstring unit) {
  return Frame{env}.getArray(java::RaidGroup, QELM_MAX_RAID_GROUPS, KX_GetRaidGroups,
                             UnitName{unit});
}

NATIVE(jobject, GetStatisticalInformation, jstring unit, jint code) {
  return Frame{env}.get(java::StatisticalInformation, KX_GetStatisticalInformation, UnitName{unit},
                        code);
}

NATIVE(jobject, GetSyncControl, jstring unit, jint ctl) {
  return Frame{env}.get(java::SyncControl, KX_GetSyncControl, UnitName{unit}, ctl);
}

NATIVE(jobjectArray, GetTargetId, jstring unit, jint ctl) {
  return Frame{env}.getPair(java::TargetId, KX_GetTargetId, UnitName{unit}, ctl);
}

NATIVE(jobject, GetThreshold, jstring unit) {
  return Frame{env}.get(java::Threshold, KX_GetThreshold, UnitName{unit});
}

NATIVE(jobject, GetTuningParam, jstring unit) {
  return Frame{env}.get(java::TuningParam, KX_GetTuningParam, UnitName{unit});
}

NATIVE(jobject, GetUnitCondition, jstring unit, jint ctl) {
  return Frame{env}.get(java::UnitCondition, KX_GetUnitCondition, UnitName{unit}, ctl);
}

NATIVE(jobject, GetUnitIdentifier, jstring unit) {
  return Frame{env}.get(java::UnitIdentifier, KX_GetUnitIdentifier, UnitName{unit});
}

NATIVE(jobject, GetUnitInformation, jstring unit) {
  return Frame{env}.get(java::UnitInformation, KX_GetUnitInformation, UnitName{unit});
}

NATIVE(jobject, GetUnitParam, jstring unit) {
  return Frame{env}.get(java::KXUnitParam, KX_GetUnitParam, UnitName{unit});
}

NATIVE(jobject, GetUserInformation, jstring unit, jint ctl) {
  return Frame{env}.get(java::KXUserRegist, KX_GetUserInformation, LongText{unit}, ctl);
}

NATIVE(jobject, GetWWNHGInformation, jstring unit) {
  return Frame{env}.get(java::WWNHGInformation, KX_GetWWNHGInformation, UnitName{unit});
}

NATIVE(jobject, GetWWNInformation, jstring unit) {
  return Frame{env}.get(java::WWNInformation, KX_GetWWNInformation, UnitName{unit});
}

NATIVE(jobject, GetWarningInfo, jstring unit) {
  return Frame{env}.get(java::WarningInfo, KX_GetWarningInfo, UnitName{unit});
}

NATIVE(jobject, GetWizardParam, jstring unit, jstring revision, jint deviceType) {
  return Frame{env}.get(java::WizardParam, KX_GetWizardParam, UnitName{unit}, LongText{revision},
                        deviceType);
}

NATIVE(jobject, GetZelkSrcPath, jstring unit) {
  return Frame{env}.get(java::ZelkSrcInfo, KX_GetZelkSrcPath, UnitName{unit});
}

NATIVE(void, InitHGList, jstring unit, jobject marks) {
  Frame{env}.act(KX_InitHGList, UnitName{unit}, In{java::InitHGList, marks});
}

NATIVE(void, JavaVersionCheck, jstring version) {
  Frame{env}.act(KX_JavaVersionCheck, LongText{version});
}

NATIVE(void, LogicalUnitAdd, jstring unit, jobject lu) {
  Frame{env}.act(KX_LogicalUnitAdd, UnitName{unit}, In{java::LogicalUnit, lu});
}

NATIVE(void, LogicalUnitChangeCtl, jstring unit, jint lun) {
  Frame{env}.act(KX_LogicalUnitChangeCtl, UnitName{unit}, lun);
}

NATIVE(void, LogicalUnitChangeStaging, jstring unit, jint lun, jint staging) {
  Frame{env}.act(KX_LogicalUnitChangeStaging, UnitName{unit}, lun, staging);
}

NATIVE(void, LogicalUnitDelete, jstring unit) {
  Frame{env}.act(KX_LogicalUnitDelete, UnitName{unit});
}

NATIVE(void, LogicalUnitDeleteAll, jstring unit) {
  Frame{env}.act(KX_LogicalUnitDeleteAll, UnitName{unit});
}

NATIVE(void, LogicalUnitExpand, jstring unit, jint lun, jint size) {
  Frame{env}.act(KX_LogicalUnitExpand, UnitName{unit}, lun, size);
}

NATIVE(void, LogicalUnitFormat, jstring unit, jint lun, jint mode) {
  Frame{env}.act(KX_LogicalUnitFormat, UnitName{unit}, lun, mode);
}

NATIVE(jint, LogicalUnitFormatStatus, jstring unit, jint lun) {
  return Frame{env}.getInt(KX_LogicalUnitFormatStatus, UnitName{unit}, lun);
}

NATIVE(void, LogicalUnitInvalid, jstring unit, jint lun) {
  Frame{env}.act(KX_LogicalUnitInvalid, UnitName{unit}, lun);
}

NATIVE(void, LogicalUnitRealloc, jstring unit, jobject request) {
  Frame{env}.act(KX_LogicalUnitRealloc, UnitName{unit}, In{java::LUReallocInfo, request});
}

NATIVE(void, LogicalUnitRestore, jstring unit, jint lun) {
  Frame{env}.act(KX_LogicalUnitRestore, UnitName{unit}, lun);
}

NATIVE(void, LogoutKXUnit, jstring unit, jint ctl) {
  Frame{env}.act(KX_LogoutKXUnit, LongText{unit}, ctl);
}

NATIVE(void, MicroDownload, jstring unit, jint block, jint flag, jint ctl) {
  Frame{env}.act(KX_MicroDownload, UnitName{unit}, block, flag, ctl);
}

NATIVE(jint, MicroFileConcat, jstring unit, jstring fd, jint disk) {
  return Frame{env}.getInt(KX_MicroFileConcat, UnitName{unit}, LongText{fd}, disk);
}

NATIVE(void, MicroFileConcat2, jstring unit, jstring fd) {
  Frame{env}.act(KX_MicroFileConcat2, UnitName{unit}, LongText{fd});
}

NATIVE(void, MicroReplace, jstring unit, jint ctl) {
  Frame{env}.act(KX_MicroReplace, UnitName{unit}, ctl);
}

NATIVE(void, ModeSelect, jstring unit, jint page, jint subPage, jint ctl, jstring path) {
  Frame{env}.act(KX_ModeSelect, UnitName{unit}, page, subPage, ctl, LongText{path});
}

NATIVE(void, ModeSense, jstring unit, jint page, jint subPage, jint ctl, jstring path) {
  Frame{env}.act(KX_ModeSense, UnitName{unit}, page, subPage, ctl, LongText{path});
}

NATIVE(void, MorvikCheck) { Frame{env}.act(KX_MorvikCheck); }

NATIVE(void, OutputAutoDump, jstring unit, jint ctl, jstring path) {
  Frame{env}.act(KX_OutputAutoDump, UnitName{unit}, ctl, LongText{path});
}

NATIVE(void, PasswdChange, jstring password) {
  Frame{env}.act(KX_PasswdChange, LongText{password});
}

NATIVE(void, RaidGroupAdd, jstring unit, jobject group) {
  Frame{env}.act(KX_RaidGroupAdd, UnitName{unit}, In{java::RaidGroup, group});
}

NATIVE(void, RaidGroupAllDelete, jstring unit) {
  Frame{env}.act(KX_RaidGroupAllDelete, UnitName{unit});
}

NATIVE(void, RaidGroupDelete, jstring unit, jint rgnum) {
  Frame{env}.act(KX_RaidGroupDelete, UnitName{unit}, rgnum);
}

NATIVE(void, RaidGroupExpand, jstring unit, jobject group) {
  Frame{env}.act(KX_RaidGroupExpand, UnitName{unit}, In{java::RaidGroup, group});
}

NATIVE(void, RaidLuExport, jstring unit, jstring path) {
  Frame{env}.act(KX_RaidLuExport, UnitName{unit}, LongText{path});
}

NATIVE(void, RegistUser, jstring unit, jint ctl, jobject account) {
  Frame{env}.act(KX_RegistUser, LongText{unit}, ctl, In{java::KXUserInfo, account});
}

NATIVE(void, ResetLogin, jstring unit, jint ctl) {
  Frame{env}.act(KX_ResetLogin, LongText{unit}, ctl);
}

NATIVE(void, RgLuFileOutput, jstring unit, jstring path) {
  Frame{env}.act(KX_RgLuFileOutput, UnitName{unit}, LongText{path});
}

NATIVE(void, SetAlertInterval, jint interval) { Frame{env}.act(KX_SetAlertInterval, interval); }

NATIVE(void, SetCommandDevice, jstring unit, jobject device) {
  Frame{env}.act(KX_SetCommandDevice, UnitName{unit}, In{java::CommandDevice, device});
}

NATIVE(void, SetDiskDriveRestoration, jstring unit, jobject settings) {
  Frame{env}.act(KX_SetDiskDriveRestoration, UnitName{unit},
                 In{java::DiskDriveRestoration, settings});
}

NATIVE(void, SetDriveMode, jstring unit, jint row, jint port, jint mode) {
  Frame{env}.act(KX_SetDriveMode, UnitName{unit}, row, port, mode);
}

NATIVE(void, SetEmailInfo, jobject info) {
  Frame{env}.act(KX_SetEmailInfo, In{java::EmailInfo, info});
}

NATIVE(void, SetExProgramInfo, jobject info) {
  Frame{env}.act(KX_SetExProgramInfo, In{java::ExProgramInfo, info});
}

NATIVE(void, SetFibreInformation, jstring unit, jobject ctl0, jobject ctl1) {
  Frame{env}.act(KX_SetFibreInformation, UnitName{unit}, In{java::FibreInformation, ctl0},
                 In{java::FibreInformation, ctl1});
}

NATIVE(void, SetHGOption, jstring unit, jint ctl, jint port, jint group, jobject options) {
  Frame{env}.act(KX_SetHGOption, UnitName{unit}, ctl, port, group, In{java::HGOptionInfo, options});
}

NATIVE(void, SetHGOptionAll, jstring unit, jobject options) {
  Frame{env}.act(KX_SetHGOptionAll, UnitName{unit}, In{java::HGOption, options});
}

NATIVE(void, SetIntegrationLU, jstring unit, jobject request) {
  Frame{env}.act(KX_SetIntegrationLU, UnitName{unit}, In{java::IntegrationLUSet, request});
}

NATIVE(void, SetLANInformation, jstring unit, jint ctl, jobject info, jint fdBackup) {
  Frame{env}.act(KX_SetLANInformation, UnitName{unit}, ctl, In{java::LANInformation, info},
                 fdBackup);
}

NATIVE(void, SetLuMappingList, jstring unit, jint ctl, jint port, jint group, jint ctrl_flag,
       jobject mapping) {
  Frame{env}.act(KX_SetLuMappingList, UnitName{unit}, ctl, port, group, ctrl_flag,
                 In{java::LuMappingHGInfo, mapping});
}

NATIVE(void, SetLuMappingListAll, jstring unit, jobject mapping) {
  Frame{env}.act(KX_SetLuMappingListAll, UnitName{unit}, In{java::LuMapping, mapping});
}

NATIVE(void, SetMailAppendInfo, jstring unit, jstring text) {
  Frame{env}.act(KX_SetMailAppendInfo, UnitName{unit}, LongText{text});
}

NATIVE(void, SetNowWZParam, jstring unit, jint ctl, jobject param) {
  Frame{env}.act(KX_SetNowWZParam, UnitName{unit}, ctl, In{java::NowWZParameter, param});
}

NATIVE(void, SetOnlineSystemParam, jstring unit, jobject param) {
  Frame{env}.act(KX_SetOnlineSystemParam, UnitName{unit}, In{java::OnlineSystemParam, param});
}

NATIVE(void, SetOnlineTuningParam, jstring unit, jobject param) {
  Frame{env}.act(KX_SetOnlineTuningParam, UnitName{unit}, In{java::OnlineTuningParam, param});
}

NATIVE(void, SetOnlineVerify, jstring unit, jobject verify) {
  Frame{env}.act(KX_SetOnlineVerify, UnitName{unit}, In{java::OnlineVerify, verify});
}

NATIVE(jint, SetOptionEnabled, jstring unit, jint entry, jint enable) {
  return Frame{env}.getInt(KX_SetOptionEnabled, UnitName{unit}, entry, enable);
}

NATIVE(void, SetPortOption, jstring unit, jobject options) {
  Frame{env}.act(KX_SetPortOption, UnitName{unit}, In{java::PortOption, options});
}

NATIVE(void, SetPrefetchInformation, jstring unit, jobject info) {
  Frame{env}.act(KX_SetPrefetchInformation, UnitName{unit}, In{java::PrefetchInformation, info});
}

NATIVE(void, SetSPinformation, jstring unit, jint flag, jint row, jint port) {
  Frame{env}.act(KX_SetSPinformation, UnitName{unit}, flag, row, port);
}

NATIVE(void, SetSyncControl, jstring unit, jint ctl, jobject control, jint fdBackup) {
  Frame{env}.act(KX_SetSyncControl, UnitName{unit}, ctl, In{java::SyncControl, control}, fdBackup);
}

NATIVE(void, SetTargetId, jstring unit, jint ctl, jobject settings, jint fdBackup) {
  Frame{env}.act(KX_SetTargetId, UnitName{unit}, ctl, In{java::TargetId, settings}, fdBackup);
}

NATIVE(void, SetThreshold, jstring unit, jobject threshold) {
  Frame{env}.act(KX_SetThreshold, UnitName{unit}, In{java::Threshold, threshold});
}

NATIVE(void, SetTuningParam, jstring unit, jobject param) {
  Frame{env}.act(KX_SetTuningParam, UnitName{unit}, In{java::TuningParam, param});
}

NATIVE(void, SetUnitIdentifier, jstring unit, jobject identifier) {
  Frame{env}.act(KX_SetUnitIdentifier, UnitName{unit}, In{java::UnitIdentifier, identifier});
}

NATIVE(void, SetWWNHGInformation, jstring unit, jobject hosts) {
  Frame{env}.act(KX_SetWWNHGInformation, UnitName{unit}, In{java::WWNHGInformation, hosts});
}

NATIVE(void, SetWWNInformation, jstring unit, jobject security) {
  Frame{env}.act(KX_SetWWNInformation, UnitName{unit}, In{java::WWNInformation, security});
}

NATIVE(void, SetWarningInfo, jstring unit, jobject info) {
  Frame{env}.act(KX_SetWarningInfo, UnitName{unit}, In{java::WarningInfo, info});
}

NATIVE(void, SetWizardParam, jstring unit, jobject param, jstring revision, jint deviceType) {
  Frame{env}.act(KX_SetWizardParam, UnitName{unit}, In{java::WizardParam, param},
                 LongText{revision}, deviceType);
}

NATIVE(void, SetZelkSrcPath, jstring unit, jobject partner) {
  Frame{env}.act(KX_SetZelkSrcPath, UnitName{unit}, In{java::ZelkSrcArrayUnit, partner});
}

NATIVE(void, SystemParamExport, jstring unit, jstring path, jint wizardMode, jint language) {
  Frame{env}.act(KX_SystemParamExport, UnitName{unit}, LongText{path}, wizardMode, language);
}

NATIVE(void, SystemParamImport, jstring unit, jstring path, jint language) {
  Frame{env}.act(KX_SystemParamImport, UnitName{unit}, LongText{path}, language);
}

NATIVE(jobjectArray, TargetIdImport, jstring unit, jstring path) {
  return Frame{env}.getPair(java::TargetId, KX_TargetIdImport, UnitName{unit}, LongText{path});
}

NATIVE(void, TestUnitReady, jstring unit, jint ctl) {
  Frame{env}.act(KX_TestUnitReady, UnitName{unit}, ctl);
}

NATIVE(void, TestWizardParam, jstring unit, jobject param, jstring revision, jint deviceType) {
  Frame{env}.act(KX_TestWizardParam, UnitName{unit}, In{java::WizardParam, param},
                 LongText{revision}, deviceType);
}

NATIVE(void, UnitAdd, jobject param) { Frame{env}.act(KX_UnitAdd, In{java::KXUnitParam, param}); }

NATIVE(void, UnitChange, jstring unit, jobject param) {
  Frame{env}.act(KX_UnitChange, LongText{unit}, In{java::KXUnitParam, param});
}

NATIVE(void, UnitDelete, jstring unit) { Frame{env}.act(KX_UnitDelete, UnitName{unit}); }

NATIVE(void, UnitReboot, jstring unit) { Frame{env}.act(KX_UnitReboot, LongText{unit}); }

NATIVE(jobjectArray, WZTargetIdImport, jstring unit, jstring path, jstring revision,
       jint deviceType) {
  return Frame{env}.getPair(java::WZTargetId, KX_WZTargetIdImport, UnitName{unit}, LongText{path},
                            LongText{revision}, deviceType);
}

}  // namespace qelm::jni
