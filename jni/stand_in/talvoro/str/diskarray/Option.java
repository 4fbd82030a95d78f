package talvoro.str.diskarray;

/** The record Option of {@code <qelm/options.h>}. */
public class Option {
  public int code;
  public int bundle;
  public int open;
  public int enable;
  @Size(33) public String name;
}
