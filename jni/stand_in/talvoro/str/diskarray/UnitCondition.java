package talvoro.str.diskarray;

/** The record UnitCondition of {@code <qelm/condition.h>}. */
public class UnitCondition {
  @Size(8) public String micro;
  @Size(8) public String micro_pair;
  public int max_slot;
  @Size(32) public CacheStatus[] cache;
  @Size(32) public CacheStatus[] cache2;
  @Size(30) @SignedByte public int[] ps;
  @Size(30) @SignedByte public int[] fan;
  @Size(2) @SignedByte public int[] ac;
  @Size(2) @SignedByte public int[] batt;
  @Size(2) @SignedByte public int[] batt_bk;
  @SignedByte public int device_type;
  @Size(7) public String ctl0_flush;
  @Size(7) public String ctl1_flush;
  @Size(16) public String ctl0_ip;
  @Size(16) public String ctl1_ip;
  @Size(16) public String ctl0_subnet;
  @Size(16) public String ctl1_subnet;
  @Size(16) public String ctl0_gateway;
  @Size(16) public String ctl1_gateway;
  @UnsignedByte public int controller_condition;
  @Size(30) @SignedByte public int[] enclosure;
  @Size(4) @SignedByte public int[] loop;
  @Size(9) public String serial;
  public int ctl_num;
}
