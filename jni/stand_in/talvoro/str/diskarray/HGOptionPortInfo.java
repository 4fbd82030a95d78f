package talvoro.str.diskarray;

/** The record HGOptionPortInfo of {@code <qelm/host_options.h>}. */
public class HGOptionPortInfo {
  @UnsignedByte public int security;
  @Size(128) public HGOptionInfo[] hg;
}
