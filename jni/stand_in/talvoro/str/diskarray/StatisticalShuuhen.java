package talvoro.str.diskarray;

/** The record StatisticalShuuhen of {@code <qelm/statistics.h>}. */
public class StatisticalShuuhen {
  public int panel;
  public int fdd;
  public int rs232c;
  public int lan;
}
