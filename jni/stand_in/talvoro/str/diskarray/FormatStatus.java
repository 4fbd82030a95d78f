package talvoro.str.diskarray;

/** The record FormatStatus of {@code <qelm/formatting.h>}. */
public class FormatStatus {
  @UnsignedByte public int entry;
  public int status;
  public int percent;
  public int err_code_sense_key;
  public int err_code_sense_code;
}
