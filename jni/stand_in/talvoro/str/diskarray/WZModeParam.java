package talvoro.str.diskarray;

/** The record WZModeParam of {@code <qelm/wizard.h>}. */
public class WZModeParam {
  public int striping;
  public int buzzer;
  public int lu_size_report;
  public int reset;
  public int failures;
}
