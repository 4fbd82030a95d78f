package talvoro.str.diskarray;

/** The record CouplingLU of {@code <qelm/pairs.h>}. */
public class CouplingLU {
  public int primary_stat;
  public int second_stat;
  public int primary_lu;
  public int second_lu;
}
