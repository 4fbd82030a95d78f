package talvoro.str.diskarray;

/** The record WarningInfo of {@code <qelm/settings.h>}. */
public class WarningInfo {
  public int report_mode;
}
