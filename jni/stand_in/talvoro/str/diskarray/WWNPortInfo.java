package talvoro.str.diskarray;

/** The record WWNPortInfo of {@code <qelm/wwn_security.h>}. */
public class WWNPortInfo {
  public int lun_security;
  public int permission_count;
  public int security_chk_lv;
  @Size(128) public WWNPermInfo[] permission;
}
