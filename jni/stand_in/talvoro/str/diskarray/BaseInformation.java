package talvoro.str.diskarray;

/** The record BaseInformation of {@code <qelm/unit_information.h>}. */
public class BaseInformation {
  @Size(8) public String micro;
  public int kx_type;
  public int device_type;
  public int port_type;
  public int unit_conf;
  public int sup_rglevel;
  public int reserved1;
  public int reserved2;
}
