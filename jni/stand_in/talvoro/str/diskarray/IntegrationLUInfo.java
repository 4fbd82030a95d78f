package talvoro.str.diskarray;

/** The record IntegrationLUInfo of {@code <qelm/integrated_lus.h>}. */
public class IntegrationLUInfo {
  public int integration_lu;
  @Size(512) public UniteLU[] unite_info;
}
