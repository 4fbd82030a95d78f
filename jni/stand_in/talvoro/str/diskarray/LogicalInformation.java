package talvoro.str.diskarray;

/** The record LogicalInformation of {@code <qelm/unit_information.h>}. */
public class LogicalInformation {
  public int index;
  public int rg_count;
  public int lu_count;
  public int perm_count;
  public int ext_bitmap;
  public int hg_count;
  public int reboot_time;
  public int replace_time;
  @Size(25) public int[] reserved;
}
