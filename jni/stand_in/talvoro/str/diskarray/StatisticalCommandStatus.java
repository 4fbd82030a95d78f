package talvoro.str.diskarray;

/** The record StatisticalCommandStatus of {@code <qelm/statistics.h>}. */
public class StatisticalCommandStatus {
  @Size(512) public StatisticalCommandStatus_Info[] lu;
}
