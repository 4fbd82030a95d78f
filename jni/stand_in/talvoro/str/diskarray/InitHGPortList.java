package talvoro.str.diskarray;

/** The record InitHGPortList of {@code <qelm/host_groups.h>}. */
public class InitHGPortList {
  @Size(128) public byte[] hg = new byte[128];
}
