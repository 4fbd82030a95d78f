package talvoro.str.diskarray;

/** The record TargetId of {@code <qelm/target_id.h>}. */
public class TargetId {
  public int ctrl_flag;
  public int target_id_mode;
  @Size(4) public TargetConfig[] target_config;
}
