package talvoro.str.diskarray;

/** The record LogicalUnit of {@code <qelm/logical_units.h>}. */
public class LogicalUnit {
  public int luNumber;
  public int rgNumber;
  public int raid_level;
  public int staging;
  public int capacity;
  public int defaultCTL;
  public int currentCTL;
  public int status;
  public int hostblock;
  public int lu_valid;
  public int rg_last_lu;
}
