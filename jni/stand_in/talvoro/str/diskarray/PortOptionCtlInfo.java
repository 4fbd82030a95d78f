package talvoro.str.diskarray;

/** The record PortOptionCtlInfo of {@code <qelm/host_options.h>}. */
public class PortOptionCtlInfo {
  @Size(2) public int[] lip_mode;
  @Size(2) public int[] port_common_opt;
}
