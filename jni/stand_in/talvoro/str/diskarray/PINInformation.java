package talvoro.str.diskarray;

/** The record PINInformation of {@code <qelm/pinned_data.h>}. */
public class PINInformation {
  public int unite_option;
  @Size(512) public int[] single_lu;
  @Size(512) public int[] unite_lu;
}
