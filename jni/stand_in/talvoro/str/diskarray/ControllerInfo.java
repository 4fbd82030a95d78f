package talvoro.str.diskarray;

/** The record ControllerInfo of {@code <qelm/unit_information.h>}. */
public class ControllerInfo {
  public int ctrl_name_mode;
  @Size(9) public String id_front;
  @Size(3) public String id_rear;
}
