package talvoro.str.diskarray;

/** The record StatisticalDriveFpc of {@code <qelm/statistics.h>}. */
public class StatisticalDriveFpc {
  @Size(2) public StatisticalDriveFpc_Info[] fpc;
}
