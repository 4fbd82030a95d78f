package talvoro.str.diskarray;

/** The record SyncPort of {@code <qelm/sync_control.h>}. */
public class SyncPort {
  @SignedByte public int board_type;
  @UnsignedByte public int rate;
}
