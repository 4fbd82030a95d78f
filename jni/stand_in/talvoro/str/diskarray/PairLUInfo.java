package talvoro.str.diskarray;

/** The record PairLUInfo of {@code <qelm/pairs.h>}. */
public class PairLUInfo {
  public int primary_lu;
  @Size(14) public MirrorLUInfo[] m_info;
}
