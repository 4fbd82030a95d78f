package talvoro.str.diskarray;

/** The record TurboLu_info of {@code <qelm/turbo_lu.h>}. */
public class TurboLu_info {
  public int current_status;
  public int current_assign;
  public int current_lun;
  public int reserve_assign;
  public int reserve_lun;
}
