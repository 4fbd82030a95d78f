package talvoro.str.diskarray;

/** The record TuningParam of {@code <qelm/tuning.h>}. */
public class TuningParam {
  @UnsignedByte public int def_mode;
  @UnsignedByte public int reserve_buf_size;
  @UnsignedByte public int current_buf_size;
}
