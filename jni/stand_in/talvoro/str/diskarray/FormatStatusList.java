package talvoro.str.diskarray;

/** The record FormatStatusList of {@code <qelm/formatting.h>}. */
public class FormatStatusList {
  @UnsignedByte public int mode;
  public int totalpercent;
  public int resttime;
  @Size(512) public FormatStatus[] lu;
}
