package talvoro.str.diskarray;

/** The record LuMapping of {@code <qelm/lu_mapping.h>}. */
public class LuMapping {
  public int HostGroupValid;
  public int ctrl_flag;
  public int mapping_mode;
  @Size(2) public LuMappingCtlInfo[] ctl;
}
