package talvoro.str.diskarray;

/** The record WWNCtlInfo of {@code <qelm/wwn_security.h>}. */
public class WWNCtlInfo {
  @Size(2) public WWNPortInfo[] port;
}
