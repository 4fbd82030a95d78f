package talvoro.str.diskarray;

/** The record WZRomResponse of {@code <qelm/wizard.h>}. */
public class WZRomResponse {
  public int mode;
  @Size(4) public int[] port_save_data;
}
