package talvoro.str.diskarray;

/** The record DiskDrive of {@code <qelm/drives.h>}. */
public class DiskDrive {
  public int port_no;
  public int row_no;
  public int mount;
  public int attribute;
  public int drv_state;
  public int spare_of_disk_port;
  public int spare_of_disk_row;
}
