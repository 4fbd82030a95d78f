package talvoro.str.diskarray;

/** The record StatisticalHostSpc of {@code <qelm/statistics.h>}. */
public class StatisticalHostSpc {
  @Size(4) public StatisticalHostSpc_Info[] port;
}
