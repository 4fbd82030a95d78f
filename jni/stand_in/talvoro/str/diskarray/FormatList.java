package talvoro.str.diskarray;

/** The record FormatList of {@code <qelm/formatting.h>}. */
public class FormatList {
  @Size(512) public byte[] lu = new byte[512];
}
