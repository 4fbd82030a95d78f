package talvoro.str.diskarray;

/** The record DiskDriveRestoration of {@code <qelm/drives.h>}. */
public class DiskDriveRestoration {
  public int mode;
  public int restoration;
  public int dynamic_sparing;
  public int interval;
  public int unit_size;
}
