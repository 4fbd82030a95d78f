package talvoro.str.diskarray;

import java.util.GregorianCalendar;

/** The record StatisticalCommand of {@code <qelm/performance.h>}. */
public class StatisticalCommand {
  @Size(512) public StatisticalCommand_Info[] lu;
  public GregorianCalendar mtime;
}
