package talvoro.str.diskarray;

/** The record WZDriveCapacity of {@code <qelm/wizard.h>}. */
public class WZDriveCapacity {
  @Size(6) public int[] row;
  public int spare;
}
