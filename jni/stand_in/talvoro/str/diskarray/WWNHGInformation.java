package talvoro.str.diskarray;

/** The record WWNHGInformation of {@code <qelm/wwn_security.h>}. */
public class WWNHGInformation {
  @UnsignedByte public int lun_manage;
  @Size(2) public WWNHGCtlInfo[] ctl;
}
