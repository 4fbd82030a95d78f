package talvoro.str.diskarray;

import java.util.GregorianCalendar;

/**
 * The native methods of libqelmg740. Each calls the C function of its name, which the headers under
 * include/qelm describe, and returns what that function fills.
 *
 * <p>A failure is a {@link DiskArrayException} with the function's result code, with 258 for a null
 * String, or with 2817 for an object that cannot be converted. Make one call at a time.
 */
public final class DiskArrayUtilityJNI {
  static {
    System.loadLibrary("qelmg740");
  }

  private DiskArrayUtilityJNI() {}

  public static native int KX_AlertCheck(@Size(17) String unit, int ctl);

  public static native void KX_AppLogPut(@Size(1024) String text);

  /** The unit, the whole part and the first decimal. */
  @Size(3)
  public static native int[] KX_BlockToByte(int mode, int high, int low);

  public static native void KX_CancelMicroFileConcat();

  public static native void KX_ChangeHG(
      @Size(17) String unit, int ctl, int port, int group, HGConfig config);

  public static native void KX_ChangeMappingMode(@Size(17) String unit, int mode);

  public static native void KX_ChangeUser(
      @Size(1024) String unit, int ctl, KXUserInfo oldAccount, KXUserInfo newAccount);

  public static native int KX_CheckLogin(@Size(1024) String unit, int ctl);

  public static native void KX_ConfigExport(@Size(17) String unit, @Size(1024) String path);

  public static native void KX_ConfigImport(@Size(17) String unit, @Size(1024) String path);

  public static native void KX_CreateHG(
      @Size(17) String unit, int ctl, int port, int group, HGConfig config);

  public static native void KX_CreateTraceFile(
      @Size(17) String unit, int area, int kind, int ctl, @Size(1024) String path);

  public static native void KX_CreateTraceFile2(
      @Size(17) String unit, int area, @Size(1024) String path);

  public static native void KX_DelMailAppendInfo(@Size(17) String unit);

  public static native void KX_DelZelkSrcPath(@Size(17) String unit);

  public static native void KX_DeleteAllUser(@Size(1024) String unit, int ctl);

  public static native void KX_DeleteHGList(@Size(17) String unit, DeleteHGList marks);

  public static native void KX_DeleteUser(@Size(1024) String unit, int ctl, KXUserInfo account);

  public static native DriveReconstructInformation KX_DriveReconstructInformation(
      @Size(17) String unit, int row, int port);

  public static native void KX_EntryFormatList(@Size(17) String unit, FormatList list);

  public static native void KX_EnvironmentCheck();

  public static native void KX_ErrLogDelete();

  public static native void KX_ErrLogPut(@Size(1024) String text);

  public static native void KX_ExecuteProgram();

  public static native void KX_ExecuteProgramTest(ExProgramInfo info);

  public static native int KX_ExistFile(@Size(1024) String path);

  public static native int KX_FDDTest(@Size(17) String unit, int ctl);

  public static native FibreInformationPermission[] KX_FibreInfoPermissionImport(
      @Size(17) String unit, @Size(1024) String path, int ctl, int port);

  public static native void KX_GUIInitialize(GUIInitialize settings);

  public static native int KX_GetAlertInterval();

  public static native ArrayAllInformation KX_GetAllInformation(@Size(17) String unit);

  public static native AutoDump KX_GetAutoDump(@Size(17) String unit, int ctl);

  public static native CommandDevice KX_GetCommandDevice(@Size(17) String unit);

  public static native CouplingInfo KX_GetCouplingInfo(@Size(17) String unit);

  public static native DiskDriveRestoration KX_GetDiskDriveRestoration(@Size(17) String unit);

  public static native DiskDriveInformation KX_GetDriveInformation(
      @Size(17) String unit, int port, int row);

  @Size(225)
  public static native DiskDriveInformation[] KX_GetDriveInformationAll(@Size(17) String unit);

  @Size(225)
  public static native DiskDrive[] KX_GetDriveStatus(@Size(17) String unit);

  public static native EmailInfo KX_GetEmailInfo();

  public static native ExProgramInfo KX_GetExProgramInfo();

  @Size(2)
  public static native FibreInformation[] KX_GetFibreInformation(@Size(17) String unit);

  public static native String KX_GetFileLine(@Size(1024) String file, int max);

  public static native String KX_GetFileText(@Size(1024) String file);

  public static native FormatStatusList KX_GetFormatStatusList(@Size(17) String unit);

  public static native HGList KX_GetHGList(@Size(17) String unit);

  public static native HGOptionInfo KX_GetHGOption(
      @Size(17) String unit, int ctl, int port, int group);

  public static native HGOption KX_GetHGOptionAll(@Size(17) String unit);

  public static native PINInformation KX_GetIntegrationPinInfo(@Size(17) String unit);

  public static native LANInformation KX_GetLANInformation(@Size(17) String unit, int ctl);

  public static native KXLabel[] KX_GetLabelList();

  public static native int KX_GetLastLogicalUnit(@Size(17) String unit);

  @Size(512)
  public static native LogicalUnit[] KX_GetLogicalUnit(@Size(17) String unit);

  public static native LogicalUnit KX_GetLogicalUnit1(@Size(17) String unit, int lun);

  /** The address and the user of the station that holds the login; null when none does. */
  @Size(2)
  public static native String[] KX_GetLoginUser(@Size(1024) String unit, int ctl);

  /** The mapping mode as an Integer, then the LuMappingHGInfo. */
  @Size(2)
  public static native Object[] KX_GetLuMappingList(
      @Size(17) String unit, int ctl, int port, int group);

  public static native LuMapping KX_GetLuMappingListAll(@Size(17) String unit);

  @Size(72)
  public static native String KX_GetMailAppendInfo(@Size(17) String unit);

  public static native int KX_GetMicroDownloadCount(@Size(17) String unit);

  @Size(12)
  public static native String KX_GetNewMicroRevision();

  public static native NowWZParameter KX_GetNowWZParam(@Size(17) String unit, int ctl);

  public static native OnlineSystemParam KX_GetOnlineSystemParam(@Size(17) String unit);

  public static native OnlineTuningParam KX_GetOnlineTuningParam(@Size(17) String unit);

  public static native OnlineVerify KX_GetOnlineVerify(@Size(17) String unit);

  @Size(50)
  public static native Option[] KX_GetOption(@Size(17) String unit);

  @Size(2)
  public static native StatisticalCommand[] KX_GetPerformance(@Size(17) String unit);

  public static native int KX_GetPinInfo(@Size(17) String unit, int lun);

  @Size(512)
  public static native int[] KX_GetPinInfo2(@Size(17) String unit);

  public static native int KX_GetPinInfoGetTime(@Size(17) String unit, int lun);

  public static native PortOption KX_GetPortOption(@Size(17) String unit);

  public static native PrefetchInformation KX_GetPrefetchInformation(@Size(17) String unit);

  @Size(45)
  public static native RaidGroup[] KX_GetRaidGroups(@Size(17) String unit);

  public static native StatisticalInformation KX_GetStatisticalInformation(
      @Size(17) String unit, int code);

  public static native SyncControl KX_GetSyncControl(@Size(17) String unit, int ctl);

  /** The current settings, then the reserved ones. */
  @Size(2)
  public static native TargetId[] KX_GetTargetId(@Size(17) String unit, int ctl);

  public static native Threshold KX_GetThreshold(@Size(17) String unit);

  @Size(144000)
  public static native String KX_GetTraceText(@Size(17) String unit, int area, int kind, int ctl);

  public static native TuningParam KX_GetTuningParam(@Size(17) String unit);

  public static native TurboLu KX_GetTurboLU(@Size(17) String unit);

  public static native UnitCondition KX_GetUnitCondition(@Size(17) String unit, int ctl);

  public static native int KX_GetUnitCount();

  public static native UnitIdentifier KX_GetUnitIdentifier(@Size(17) String unit);

  public static native UnitInformation KX_GetUnitInformation(@Size(17) String unit);

  public static native KXUnitParam KX_GetUnitParam(@Size(17) String unit);

  /** Always {@code max} objects; those behind the last unit have an empty name. */
  public static native KXUnitParam[] KX_GetUnitParamTable(int max);

  public static native GregorianCalendar KX_GetUnitTime(@Size(17) String unit);

  public static native KXUserRegist KX_GetUserInformation(@Size(1024) String unit, int ctl);

  public static native WWNHGInformation KX_GetWWNHGInformation(@Size(17) String unit);

  public static native WWNInformation KX_GetWWNInformation(@Size(17) String unit);

  public static native WarningInfo KX_GetWarningInfo(@Size(17) String unit);

  public static native WebTrace KX_GetWebTrace(@Size(17) String unit);

  public static native WizardParam KX_GetWizardParam(
      @Size(17) String unit, @Size(1024) String revision, int deviceType);

  public static native ZelkSrcInfo KX_GetZelkSrcPath(@Size(17) String unit);

  public static native void KX_InitHGList(@Size(17) String unit, InitHGList marks);

  public static native IntegrationLUInfo KX_IntegrationLUInfo(@Size(17) String unit);

  public static native void KX_JavaVersionCheck(@Size(1024) String version);

  public static native void KX_LogicalUnitAdd(@Size(17) String unit, LogicalUnit lu);

  public static native void KX_LogicalUnitChangeCtl(@Size(17) String unit, int lun);

  public static native void KX_LogicalUnitChangeStaging(
      @Size(17) String unit, int lun, int staging);

  public static native void KX_LogicalUnitDelete(@Size(17) String unit);

  public static native void KX_LogicalUnitDeleteAll(@Size(17) String unit);

  public static native void KX_LogicalUnitExpand(@Size(17) String unit, int lun, int size);

  public static native void KX_LogicalUnitFormat(@Size(17) String unit, int lun, int mode);

  public static native int KX_LogicalUnitFormatStatus(@Size(17) String unit, int lun);

  public static native LuFormatStatusList KX_LogicalUnitFormatStatusList(@Size(17) String unit);

  public static native void KX_LogicalUnitInvalid(@Size(17) String unit, int lun);

  public static native void KX_LogicalUnitRealloc(@Size(17) String unit, LUReallocInfo request);

  public static native void KX_LogicalUnitRestore(@Size(17) String unit, int lun);

  /** Null for success; else the address and the user of the station that holds the login. */
  @Size(2)
  public static native String[] KX_LoginKXUnit(
      @Size(1024) String unit, int ctl, KXUserInfo account);

  public static native void KX_LogoutKXUnit(@Size(1024) String unit, int ctl);

  public static native void KX_MicroDownload(@Size(17) String unit, int block, int flag, int ctl);

  public static native int KX_MicroFileConcat(
      @Size(17) String unit, @Size(1024) String fd, int disk);

  public static native void KX_MicroFileConcat2(@Size(17) String unit, @Size(1024) String fd);

  public static native void KX_MicroReplace(@Size(17) String unit, int ctl);

  public static native void KX_ModeSelect(
      @Size(17) String unit, int page, int subPage, int ctl, @Size(1024) String path);

  public static native void KX_ModeSense(
      @Size(17) String unit, int page, int subPage, int ctl, @Size(1024) String path);

  @Size(1024)
  public static native String KX_ModifyInfo(@Size(1024) String key, int size);

  public static native void KX_MorvikCheck();

  public static native void KX_OutputAutoDump(
      @Size(17) String unit, int ctl, @Size(1024) String path);

  public static native void KX_PasswdChange(@Size(1024) String password);

  /** 0 for the right password and -1, without an exception, for a wrong one. */
  public static native int KX_PasswdCheck(String password);

  public static native void KX_PerformanceOutput(
      @Size(17) String unit,
      @Size(1024) String path,
      StatisticalCommand ctl0First,
      StatisticalCommand ctl0Second,
      StatisticalCommand ctl1First,
      StatisticalCommand ctl1Second);

  public static native void KX_PerformanceOutputLU(
      @Size(17) String unit,
      @Size(1024) String path,
      StatisticalCommand ctl0First,
      StatisticalCommand ctl0Second,
      StatisticalCommand ctl1First,
      StatisticalCommand ctl1Second,
      int number,
      int[] selection,
      int append);

  public static native void KX_RaidGroupAdd(@Size(17) String unit, RaidGroup group);

  public static native void KX_RaidGroupAllDelete(@Size(17) String unit);

  public static native void KX_RaidGroupDelete(@Size(17) String unit, int rgnum);

  public static native void KX_RaidGroupExpand(@Size(17) String unit, RaidGroup group);

  public static native void KX_RaidLuExport(@Size(17) String unit, @Size(1024) String path);

  /** 45 RaidGroup objects, then 512 LogicalUnit objects. */
  @Size(557)
  public static native Object[] KX_RaidLuImport(@Size(17) String unit, @Size(1024) String path);

  public static native void KX_RegistUser(@Size(1024) String unit, int ctl, KXUserInfo account);

  public static native void KX_ResetLogin(@Size(1024) String unit, int ctl);

  public static native void KX_RgLuFileOutput(@Size(17) String unit, @Size(1024) String path);

  /** The unit may be null. */
  public static native void KX_SendEmail(@Size(1024) String unit, String subject, String body);

  /** The unit may be null. */
  public static native void KX_SendEmailTest(
      @Size(17) String unit, EmailInfo info, @Size(1024) String subject, @Size(2048) String body);

  public static native void KX_SetAlertInterval(int interval);

  public static native void KX_SetCommandDevice(@Size(17) String unit, CommandDevice device);

  public static native void KX_SetDiskDriveRestoration(
      @Size(17) String unit, DiskDriveRestoration settings);

  public static native void KX_SetDriveMode(@Size(17) String unit, int row, int port, int mode);

  public static native void KX_SetEmailInfo(EmailInfo info);

  public static native void KX_SetExProgramInfo(ExProgramInfo info);

  public static native void KX_SetFibreInformation(
      @Size(17) String unit, FibreInformation ctl0, FibreInformation ctl1);

  public static native void KX_SetHGOption(
      @Size(17) String unit, int ctl, int port, int group, HGOptionInfo options);

  public static native void KX_SetHGOptionAll(@Size(17) String unit, HGOption options);

  public static native void KX_SetIntegrationLU(@Size(17) String unit, IntegrationLUSet request);

  public static native void KX_SetLANInformation(
      @Size(17) String unit, int ctl, LANInformation info, int fdBackup);

  public static native void KX_SetLuMappingList(
      @Size(17) String unit, int ctl, int port, int group, int ctrl_flag, LuMappingHGInfo mapping);

  public static native void KX_SetLuMappingListAll(@Size(17) String unit, LuMapping mapping);

  public static native void KX_SetMailAppendInfo(@Size(17) String unit, @Size(1024) String text);

  public static native void KX_SetNowWZParam(@Size(17) String unit, int ctl, NowWZParameter param);

  public static native void KX_SetOnlineSystemParam(@Size(17) String unit, OnlineSystemParam param);

  public static native void KX_SetOnlineTuningParam(@Size(17) String unit, OnlineTuningParam param);

  public static native void KX_SetOnlineVerify(@Size(17) String unit, OnlineVerify verify);

  public static native int KX_SetOptionEnabled(@Size(17) String unit, int entry, int enable);

  public static native void KX_SetPortOption(@Size(17) String unit, PortOption options);

  public static native void KX_SetPrefetchInformation(
      @Size(17) String unit, PrefetchInformation info);

  public static native void KX_SetSPinformation(@Size(17) String unit, int flag, int row, int port);

  /** One of the two files may be null or empty. */
  public static native void KX_SetSnmpConfig(
      @Size(17) String unit, @Size(1024) String file1, @Size(1024) String file2);

  public static native void KX_SetSyncControl(
      @Size(17) String unit, int ctl, SyncControl control, int fdBackup);

  public static native void KX_SetTargetId(
      @Size(17) String unit, int ctl, TargetId settings, int fdBackup);

  public static native void KX_SetThreshold(@Size(17) String unit, Threshold threshold);

  public static native void KX_SetTuningParam(@Size(17) String unit, TuningParam param);

  public static native void KX_SetTurboLU(@Size(17) String unit, TurboLu turbo);

  public static native void KX_SetUnitIdentifier(@Size(17) String unit, UnitIdentifier identifier);

  public static native void KX_SetUnitTime(@Size(17) String unit, GregorianCalendar date);

  public static native void KX_SetUnitTimeNow(@Size(17) String unit);

  public static native void KX_SetWWNHGInformation(@Size(17) String unit, WWNHGInformation hosts);

  public static native void KX_SetWWNInformation(@Size(17) String unit, WWNInformation security);

  public static native void KX_SetWarningInfo(@Size(17) String unit, WarningInfo info);

  public static native void KX_SetWizardParam(
      @Size(17) String unit, WizardParam param, @Size(1024) String revision, int deviceType);

  public static native void KX_SetZelkSrcPath(@Size(17) String unit, ZelkSrcArrayUnit partner);

  /** One of the two files may be null or empty. */
  public static native void KX_SnmpConfigOutput(
      @Size(17) String unit, @Size(1024) String file1, @Size(1024) String file2);

  public static native void KX_SystemParamExport(
      @Size(17) String unit, @Size(1024) String path, int wizardMode, int language);

  public static native void KX_SystemParamImport(
      @Size(17) String unit, @Size(1024) String path, int language);

  @Size(2)
  public static native TargetId[] KX_TargetIdImport(@Size(17) String unit, @Size(1024) String path);

  public static native void KX_TestUnitReady(@Size(17) String unit, int ctl);

  public static native void KX_TestWizardParam(
      @Size(17) String unit, WizardParam param, @Size(1024) String revision, int deviceType);

  public static native void KX_UnitAdd(KXUnitParam param);

  public static native void KX_UnitChange(@Size(1024) String unit, KXUnitParam param);

  public static native void KX_UnitDelete(@Size(17) String unit);

  public static native void KX_UnitReboot(@Size(1024) String unit);

  @Size(2)
  public static native WZTargetId[] KX_WZTargetIdImport(
      @Size(17) String unit, @Size(1024) String path, @Size(1024) String revision, int deviceType);
}
