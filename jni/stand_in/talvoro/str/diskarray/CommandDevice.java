package talvoro.str.diskarray;

/** The record CommandDevice of {@code <qelm/command_device.h>}. */
public class CommandDevice {
  public int plov_lite;
  public int mode;
  @Size(2) public int[] valid;
  @Size(2) public int[] lu;
  @Size(2) public int[] security;
  @Size(5) public String sequence_no;
}
