package talvoro.str.diskarray;

/** The record SystemParamCtl of {@code <qelm/tuning.h>}. */
public class SystemParamCtl {
  @UnsignedByte public int error_out;
  @UnsignedByte public int write_verify;
}
