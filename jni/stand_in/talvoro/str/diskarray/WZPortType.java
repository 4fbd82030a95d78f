package talvoro.str.diskarray;

/** The record WZPortType of {@code <qelm/wizard.h>}. */
public class WZPortType {
  public int port_type;
  @Size(4) public int[] port_mode;
  @Size(4) public WZPortOption[] port_option;
}
