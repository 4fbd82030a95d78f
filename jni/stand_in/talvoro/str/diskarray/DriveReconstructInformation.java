package talvoro.str.diskarray;

/** The record DriveReconstructInformation of {@code <qelm/drives.h>}. */
public class DriveReconstructInformation {
  public int valid;
  public int status_code;
  public int progress_ratio;
  public int hdu_no;
  public int unit_no;
}
