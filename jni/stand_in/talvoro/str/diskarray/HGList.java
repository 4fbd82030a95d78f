package talvoro.str.diskarray;

/** The record HGList of {@code <qelm/host_groups.h>}. */
public class HGList {
  @UnsignedByte public int lun_manage;
  @Size(2) public HGCtlInfo[] ctl;
}
