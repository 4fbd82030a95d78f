package talvoro.str.diskarray;

/** The record HGPortInfo of {@code <qelm/host_groups.h>}. */
public class HGPortInfo {
  @UnsignedByte public int security;
  @Size(128) public HGInfo[] hg;
}
