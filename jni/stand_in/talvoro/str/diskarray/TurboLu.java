package talvoro.str.diskarray;

/** The record TurboLu of {@code <qelm/turbo_lu.h>}. */
public class TurboLu {
  public int option;
  @Size(2) public TurboLu_info[] ctl;
}
