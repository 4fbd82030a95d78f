package talvoro.str.diskarray;

/** The record LuMappingHGInfo of {@code <qelm/lu_mapping.h>}. */
public class LuMappingHGInfo {
  @Size(256) public int[] lu;
}
