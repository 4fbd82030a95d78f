package talvoro.str.diskarray;

/** The record WWNHGCtlInfo of {@code <qelm/wwn_security.h>}. */
public class WWNHGCtlInfo {
  @Size(2) public WWNHGPortInfo[] port;
}
