package talvoro.str.diskarray;

/** The record ZelkSrcPath of {@code <qelm/remote_path.h>}. */
public class ZelkSrcPath {
  public int path_status;
  public int self_ctl_no;
  public int self_port_no;
  public int other_ctl_no;
  public int other_port_no;
}
