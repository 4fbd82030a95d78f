package talvoro.str.diskarray;

/** The record LuFormatStatusList of {@code <qelm/formatting.h>}. */
public class LuFormatStatusList {
  @Size(512) public LuFormatStatus[] lu;
}
