package talvoro.str.diskarray;

/** The record UnitInformation of {@code <qelm/unit_information.h>}. */
public class UnitInformation {
  public BaseInformation b_info;
  public LogicalInformation l_info;
  public PhysicalInformation p_info;
}
