package talvoro.str.diskarray;

/** The record OnlineTuningParam of {@code <qelm/tuning.h>}. */
public class OnlineTuningParam {
  @UnsignedByte public int def_mode;
  public int def_lun;
  @UnsignedByte public int dir_sweep;
  @UnsignedByte public int dir_sweep_stop;
  @Size(512) public LUTuning[] lu;
}
