package talvoro.str.diskarray;

/** The methods that BrokenFrontEndTest calls. The last four take anything for an argument. */
public final class DiskArrayUtilityJNI {
  static {
    System.loadLibrary("qelmg740");
  }

  public static native KXLabel[] KX_GetLabelList();

  public static native LogicalUnit[] KX_GetLogicalUnit(String unit);

  public static native LogicalUnit KX_GetLogicalUnit1(String unit, int lun);

  public static native TargetId[] KX_GetTargetId(String unit, int ctl);

  public static native TurboLu KX_GetTurboLU(String unit);

  public static native UnitCondition KX_GetUnitCondition(String unit, int ctl);

  public static native UnitInformation KX_GetUnitInformation(String unit);

  public static native void KX_LogicalUnitAdd(String unit, LogicalUnit lu);

  public static native Object[] KX_RaidLuImport(String unit, String path);

  public static native void KX_SetTurboLU(String unit, TurboLu settings);

  public static native void KX_PerformanceOutputLU(
      Object unit, Object path, Object a, Object b, Object c, Object d, int n, Object lus, int add);

  public static native void KX_RaidGroupAdd(Object unit, Object group);

  public static native void KX_SendEmail(Object unit, Object subject, Object body);

  public static native void KX_SetUnitTime(Object unit, Object time);
}
