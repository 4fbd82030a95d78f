package talvoro.str.diskarray;

/** The record WZControllerOption of {@code <qelm/wizard.h>}. */
public class WZControllerOption {
  public int id_mode;
  @Size(9) public String id_front;
  @Size(3) public String id_rear;
  public int error_out_mode;
  public int write_verify_mode;
}
