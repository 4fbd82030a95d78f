package talvoro.str.diskarray;

/** The record LuMappingPortInfo of {@code <qelm/lu_mapping.h>}. */
public class LuMappingPortInfo {
  @UnsignedByte public int security;
  @Size(128) public LuMappingHGInfo[] hg;
}
