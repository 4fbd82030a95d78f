package talvoro.str.diskarray;

/** The record ExProgramInfo of {@code <qelm/alerts.h>}. */
public class ExProgramInfo {
  public int on_off;
  public int exec_mode;
  @Size(500) public String program_name;
}
