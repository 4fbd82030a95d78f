package talvoro.str.diskarray;

/** The record WWNInformation of {@code <qelm/wwn_security.h>}. */
public class WWNInformation {
  public int lun_security_opt;
  @Size(2) public WWNCtlInfo[] ctl;
}
