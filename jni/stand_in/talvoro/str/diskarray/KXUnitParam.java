package talvoro.str.diskarray;

/** The record UnitParam of {@code <qelm/registry.h>}. */
public class KXUnitParam {
  @Size(17) public String unit_name;
  @Size(17) public String group_name;
  @SignedByte public int connect_type;
  @SignedByte public int kx_type;
  @SignedByte public int unit_conf;
  @SignedByte public int alert;
  @Size(80) public String ctl0;
  @Size(80) public String ctl1;
}
