package talvoro.str.diskarray;

/** The record WZEnhancedOption of {@code <qelm/wizard.h>}. */
public class WZEnhancedOption {
  public int common;
  public int scsi;
  public int fibre;
}
