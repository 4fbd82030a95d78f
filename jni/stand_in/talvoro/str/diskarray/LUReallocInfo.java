package talvoro.str.diskarray;

/** The record LUReallocInfo of {@code <qelm/logical_units.h>}. */
public class LUReallocInfo {
  public int lun;
  public int lusize;
  public int newlun;
}
