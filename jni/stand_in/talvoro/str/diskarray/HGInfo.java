package talvoro.str.diskarray;

/** The record HGInfo of {@code <qelm/host_groups.h>}. */
public class HGInfo {
  @UnsignedByte public int valid;
  @Size(9) public String hgname;
}
