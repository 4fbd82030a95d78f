package talvoro.str.diskarray;

/** The record LuFormatStatus of {@code <qelm/formatting.h>}. */
public class LuFormatStatus {
  public int status;
  public int percent;
  public int err_code_sense_key;
  public int err_code_sense_code;
}
