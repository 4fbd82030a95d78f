package talvoro.str.diskarray;

/** The record FibreInformationSecurity of {@code <qelm/fibre.h>}. */
public class FibreInformationSecurity {
  @SignedByte public int access_guard;
  @SignedByte public int all_lun_security;
  public int permission_count;
  public int security_chk_lv;
  @Size(128) public FibreInformationPermission[] permission;
}
