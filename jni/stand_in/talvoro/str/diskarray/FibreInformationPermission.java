package talvoro.str.diskarray;

/** The record FibreInformationPermission of {@code <qelm/fibre.h>}. */
public class FibreInformationPermission {
  @Size(17) public String node_name;
  @Size(17) public String port_name;
  @Size(7) public String n_port_id;
  @Size(64) public byte[] lun_security_bitmap = new byte[64];
}
