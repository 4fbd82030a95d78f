package talvoro.str.diskarray;

/** The record EmailInfo of {@code <qelm/mail.h>}. */
public class EmailInfo {
  public int on_off;
  @Size(40) public String domain;
  @Size(100) public String smtp;
  @Size(100) public String from;
  public int tonum;
  @Size({20, 100}) public String[] to;
}
