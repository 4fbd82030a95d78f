package talvoro.str.diskarray;

/** The record StatisticalDual of {@code <qelm/statistics.h>}. */
public class StatisticalDual {
  public int other_correct;
  public int other_dual;
  public int self_dual;
}
