package talvoro.str.diskarray;

/** The record LUTuning of {@code <qelm/tuning.h>}. */
public class LUTuning {
  @UnsignedByte public int pre_start;
}
