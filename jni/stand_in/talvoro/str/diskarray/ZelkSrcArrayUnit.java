package talvoro.str.diskarray;

/** The record ZelkSrcArrayUnit of {@code <qelm/remote_path.h>}. */
public class ZelkSrcArrayUnit {
  public int valid;
  public int other_detect_id;
  @Size(9) public String other_serial_no;
  @Size(5) public String other_sequence_no;
  @Size(2) public ZelkSrcPath[] path;
}
