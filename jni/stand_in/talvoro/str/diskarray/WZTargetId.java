package talvoro.str.diskarray;

/** The record WZTargetId of {@code <qelm/wizard.h>}. */
public class WZTargetId {
  public int ctrl_flag;
  public int target_id_mode;
  @Size(4) public WZTargetConfig[] target_config;
}
