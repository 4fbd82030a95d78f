package talvoro.str.diskarray;

/** The record DeleteHGPortList of {@code <qelm/host_groups.h>}. */
public class DeleteHGPortList {
  @Size(128) public byte[] hg = new byte[128];
}
