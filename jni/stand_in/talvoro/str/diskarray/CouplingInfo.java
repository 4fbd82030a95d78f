package talvoro.str.diskarray;

/** The record CouplingInfo of {@code <qelm/pairs.h>}. */
public class CouplingInfo {
  public int plov_lite;
  public int coupling_num;
  @Size(512) public CouplingLU[] coupling;
}
