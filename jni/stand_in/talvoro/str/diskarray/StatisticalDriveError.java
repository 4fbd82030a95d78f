package talvoro.str.diskarray;

/** The record StatisticalDriveError of {@code <qelm/statistics.h>}. */
public class StatisticalDriveError {
  public StatisticalDriveError_LimitInfo limit;
  @Size({15, 15}) public StatisticalDriveError_Info[][] drive;
}
