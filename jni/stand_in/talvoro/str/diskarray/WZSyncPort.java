package talvoro.str.diskarray;

/** The record WZSyncPort of {@code <qelm/wizard.h>}. */
public class WZSyncPort {
  @SignedByte public int board_type;
  @UnsignedByte public int rate;
}
