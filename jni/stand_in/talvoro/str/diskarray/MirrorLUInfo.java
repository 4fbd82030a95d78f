package talvoro.str.diskarray;

/** The record MirrorLUInfo of {@code <qelm/pairs.h>}. */
public class MirrorLUInfo {
  public int lun;
  public int status;
}
