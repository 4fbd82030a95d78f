package talvoro.str.diskarray;

/** The record WZOption of {@code <qelm/wizard.h>}. */
public class WZOption {
  public int common;
  public int scsi;
  public int fibre;
}
