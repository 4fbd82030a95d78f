package talvoro.str.diskarray;

/** The record OnlineVerify of {@code <qelm/settings.h>}. */
public class OnlineVerify {
  @SignedByte public int test;
  public int idling_time;
}
