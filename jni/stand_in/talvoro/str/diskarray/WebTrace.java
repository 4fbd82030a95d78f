package talvoro.str.diskarray;

/** The record WebTrace of {@code <qelm/traces.h>}. */
public class WebTrace {
  @Size(192000) public String common;
  @Size(12000) public String ctl0;
  @Size(12000) public String ctl1;
  public int common_len;
  public int ctl0_len;
  public int ctl1_len;
}
