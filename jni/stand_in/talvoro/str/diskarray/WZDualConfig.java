package talvoro.str.diskarray;

/** The record WZDualConfig of {@code <qelm/wizard.h>}. */
public class WZDualConfig {
  public int startup_attr;
  public int data_share;
  public int spare_disk;
  public int connection_mode;
  @Size(9) public String serial;
  @Size(4) @SignedByte public int[] port_d_ctl;
  public int id_taking_over;
  @Size({2, 2}) public int[][] port_cnnct_mode1;
  @Size({2, 2}) public int[][] port_cnnct_mode2;
  public int delay_time;
  public int hp2_support;
  public int add_bat_unit;
}
