package talvoro.str.diskarray;

/** The record UniteLU of {@code <qelm/integrated_lus.h>}. */
public class UniteLU {
  public int unite_info;
  public int status;
  public int capacity;
  public int child_lu_count;
  @Size(512) public int[] child_lun;
}
