package talvoro.str.diskarray;

/** The record LANInformation of {@code <qelm/lan.h>}. */
public class LANInformation {
  @SignedByte public int dhcp;
  @Size(16) public String ip_address;
  @Size(16) public String subnet;
  @Size(16) public String gateway;
  @Size(18) public String ether;
  @SignedByte public int lan_connect;
}
