package talvoro.str.diskarray;

/** The record NowWZCtrlId of {@code <qelm/running_options.h>}. */
public class NowWZCtrlId {
  @Size(9) public String id_front;
  @Size(3) public String id_rear;
  public int ctrl_name_mode;
}
