package talvoro.str.diskarray;

/** The record LuMappingCtlInfo of {@code <qelm/lu_mapping.h>}. */
public class LuMappingCtlInfo {
  @Size(2) public LuMappingPortInfo[] port;
}
