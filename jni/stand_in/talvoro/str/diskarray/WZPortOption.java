package talvoro.str.diskarray;

/** The record WZPortOption of {@code <qelm/wizard.h>}. */
public class WZPortOption {
  public int common;
  public int scsi;
  public int fibre;
}
