package talvoro.str.diskarray;

/** The record DiskDriveInformation of {@code <qelm/drives.h>}. */
public class DiskDriveInformation {
  @Size(9) public String vendor;
  @Size(17) public String product;
  @Size(5) public String revision;
  public int lastLBA;
}
