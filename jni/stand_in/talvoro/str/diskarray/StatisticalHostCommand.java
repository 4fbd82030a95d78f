package talvoro.str.diskarray;

/** The record StatisticalHostCommand of {@code <qelm/statistics.h>}. */
public class StatisticalHostCommand {
  @Size(512) public StatisticalHostCommand_Info[] lu;
}
