package talvoro.str.diskarray;

/** The record FibreInformationPort of {@code <qelm/fibre.h>}. */
public class FibreInformationPort {
  @Size(17) public String node_name;
  @Size(17) public String port_name;
  @Size(7) public String n_port_id;
  @Size(7) public String get_address;
  @UnsignedByte public int frame_size;
  @UnsignedByte public int if_board;
  @UnsignedByte public int set_speed;
  @UnsignedByte public int refer_speed;
}
