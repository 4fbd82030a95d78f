package talvoro.str.diskarray;

/** The record UnitIdentifier of {@code <qelm/unit_information.h>}. */
public class UnitIdentifier {
  @Size(5) public String equipment_id;
  @Size(2) public ControllerInfo[] ctl;
}
