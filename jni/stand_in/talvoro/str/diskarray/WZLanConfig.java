package talvoro.str.diskarray;

/** The record WZLanConfig of {@code <qelm/wizard.h>}. */
public class WZLanConfig {
  @UnsignedByte public int lan_connect;
  @UnsignedByte public int dhcp_mode;
  @Size(16) public String ip_address;
  @Size(16) public String subnet;
  @Size(16) public String gateway;
  @Size(18) public String ether;
}
