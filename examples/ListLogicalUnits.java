import static talvoro.str.diskarray.DiskArrayUtilityJNI.*;

import talvoro.str.diskarray.KXUnitParam;
import talvoro.str.diskarray.LogicalUnit;

/** Registers a DUAL KX440 and lists its logical units. */
public class ListLogicalUnits {
  // From <qelm/base.h>, <qelm/registry.h> and <qelm/logical_units.h>.
  private static final int KX440 = 3;
  private static final int CONNECT_LAN = 0x11;
  private static final int DUAL = 1;
  private static final int LU_UNDEFINED = 1;
  private static final int BLOCKS_PER_MEGABYTE = 2048;

  public static void main(String[] arguments) {
    if (arguments.length != 2) {
      System.err.println("usage: ListLogicalUnits CONTROLLER0 CONTROLLER1");
      System.exit(1);
    }

    KXUnitParam unit = new KXUnitParam();
    unit.unit_name = "java-demo";
    unit.group_name = "";
    unit.connect_type = CONNECT_LAN;
    unit.kx_type = KX440;
    unit.unit_conf = DUAL;
    unit.ctl0 = arguments[0];
    unit.ctl1 = arguments[1];
    KX_UnitAdd(unit);

    for (LogicalUnit lu : KX_GetLogicalUnit(unit.unit_name)) {
      if (lu.status == LU_UNDEFINED) continue;
      System.out.printf(
          "LU %d: %d MB in RAID group %d, on controller %d%n",
          lu.luNumber,
          Integer.divideUnsigned(lu.capacity, BLOCKS_PER_MEGABYTE),
          lu.rgNumber,
          lu.currentCTL);
    }
    KX_UnitDelete(unit.unit_name);
  }
}
