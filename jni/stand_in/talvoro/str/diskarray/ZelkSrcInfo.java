package talvoro.str.diskarray;

/** The record ZelkSrcInfo of {@code <qelm/remote_path.h>}. */
public class ZelkSrcInfo {
  public int zelksrc_option;
  public int self_detect_id;
  @Size(9) public String self_serial_no;
  @Size(5) public String self_sequence_no;
  @Size(8) public ZelkSrcArrayUnit[] arrayunit;
}
