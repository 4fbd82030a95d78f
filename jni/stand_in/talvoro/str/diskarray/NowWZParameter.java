package talvoro.str.diskarray;

/** The record NowWZParameter of {@code <qelm/running_options.h>}. */
public class NowWZParameter {
  public int fd_backup;
  public NowWZPortOptions port_option;
  public NowWZCtrlId ctrl_id;
}
