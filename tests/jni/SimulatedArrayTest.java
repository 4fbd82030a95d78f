import static org.junit.jupiter.api.Assertions.*;
import static talvoro.str.diskarray.DiskArrayUtilityJNI.*;

import java.io.BufferedReader;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.GregorianCalendar;
import java.util.HexFormat;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import talvoro.str.diskarray.*;

/** The bridge over the real library and the simulator. The working directory is the root. */
class SimulatedArrayTest {
  private static final int KX330 = 2;
  private static final int KX440 = 3;
  private static final Path REGISTRY = Path.of("utlprm.inf");
  private static final Path API_LOG = Path.of("log/apilog");

  private Process simulator;
  private String[] hosts;

  @AfterEach
  void cleanUp() throws Exception {
    if (simulator != null) stop();
    Files.deleteIfExists(REGISTRY);
    Files.deleteIfExists(API_LOG);
  }

  @Test
  void onlyTheLibrarysFailuresAreLogged() {
    Failures.assertFails(Failures.INVALID_ARGUMENT, () -> KX_GetUnitInformation(null));
    Failures.assertFails(Failures.CONVERSION, () -> KX_RaidGroupAdd("u", null));
    assertFalse(Files.exists(API_LOG));
    Failures.assertFails(4, () -> KX_GetUnitInformation("unknown"));
    assertTrue(Files.exists(API_LOG));
  }

  @Test
  void someMethodsNeedNoArray() throws IOException {
    assertArrayEquals(new int[] {2, 1, 5}, KX_BlockToByte(0, 0, 3145728));
    assertArrayEquals(new int[] {2, 1024, 0}, KX_BlockToByte(2, 0, 0x80000000));

    KX_PasswdChange("abc");
    assertEquals(0, KX_PasswdCheck("abc"));
    assertEquals(-1, KX_PasswdCheck("abd"));

    Files.write(Path.of("notice"), HexFormat.of().parseHex("A4A2616263"));
    assertEquals("\u00A4\u00A2abc", KX_GetFileText("notice"));
  }

  @Test
  void theRegistryIsListedAtFullLength() throws IOException {
    start();
    for (String name : List.of("a", "b", "cdefghijklmnopqrstuv")) register(name, KX440);

    assertEquals(3, KX_GetUnitCount());
    assertEquals(
        List.of("a", "b", "cdefghijklmnopqr", "", ""),
        Arrays.stream(KX_GetUnitParamTable(5)).map(unit -> unit.unit_name).toList());
    Failures.assertFails(6, () -> KX_GetUnitParamTable(2));
    assertEquals(hosts[1], KX_GetUnitParam("cdefghijklmnopqr----").ctl1);
  }

  @Test
  void aKX440ShowsItsStorage() throws IOException {
    start("--lus", "3");
    register("u", KX440);

    LogicalUnit[] units = KX_GetLogicalUnit("u");
    assertEquals(512, units.length);
    for (int i = 0; i < units.length; i++) assertEquals(i < 3 ? 0 : 1, units[i].status);

    ArrayAllInformation all = KX_GetAllInformation("u");
    assertEquals(2, all.last_lu);
    assertArrayEquals(new int[] {0, 0}, all.ctrl_condition);
    assertEquals(225, all.drive_status.length);

    KX_RaidLuExport("u", "storage.txt");
    Object[] imported = KX_RaidLuImport("u", "storage.txt");
    assertEquals(557, imported.length);
    assertInstanceOf(RaidGroup.class, imported[44]);
    assertEquals(units[2].capacity, ((LogicalUnit) imported[45 + 2]).capacity);
  }

  @Test
  void aMappingIsWrittenWholeOrNotAtAll() throws IOException {
    start("--lus", "3");
    register("u", KX440);
    KX_ChangeMappingMode("u", 1);
    LuMappingHGInfo group = new LuMappingHGInfo();
    group.lu = new int[256];
    Arrays.fill(group.lu, -1);
    group.lu[0] = 2;
    KX_SetLuMappingList("u", 1, 0, 0, 0, group);

    LuMapping damaged = KX_GetLuMappingListAll("u");
    damaged.ctl[1].port[0].hg[0].lu = new int[255];
    Failures.assertFails(Failures.CONVERSION, () -> KX_SetLuMappingListAll("u", damaged));

    Records.assertSameContent(new Object[] {1, group}, KX_GetLuMappingList("u", 1, 0, 0), "read");
  }

  @Test
  void aKX330ShowsItsClockAndSignedBytes() throws IOException {
    start("--revision", "0508/A");
    register("u", KX330);

    GregorianCalendar time = new GregorianCalendar(2003, 2, 15, 10, 20, 30);
    KX_SetUnitTime("u", time);
    assertEquals(time, KX_GetUnitTime("u"));

    assertEquals(-1, KX_GetTargetId("u", 0)[0].target_config[3].single);

    OnlineVerify verify = KX_GetOnlineVerify("u");
    verify.test = 0x80;
    KX_SetOnlineVerify("u", verify);
    assertEquals(-128, KX_GetOnlineVerify("u").test);
  }

  @Test
  void aLoginSucceedsOrNamesItsHolder() throws Exception {
    KXUserInfo account = new KXUserInfo();
    account.user = "admin";
    account.passwd = "secret";

    start();
    register("u", KX440);
    KX_RegistUser("u", 0, account);
    assertNull(KX_LoginKXUnit("u", 0, account));

    // An array that is held refuses to be registered, so it takes over the first one's entry.
    String[] free = hosts;
    stop();
    start("--held-by", "10.0.0.9", "admin");
    String entry = Files.readString(REGISTRY);
    Files.writeString(REGISTRY, entry.replace(free[0], hosts[0]).replace(free[1], hosts[1]));
    assertArrayEquals(new String[] {"10.0.0.9", "admin"}, KX_LoginKXUnit("u", 0, account));
  }

  @Test
  void theExampleListsTheLogicalUnits() throws IOException {
    start("--lus", "2");
    assertEquals(
        """
        LU 0: 1000 MB in RAID group 0, on controller 0
        LU 1: 1000 MB in RAID group 0, on controller 0
        """,
        Output.of(() -> ListLogicalUnits.main(hosts)));
  }

  private void start(String... options) throws IOException {
    List<String> command = new ArrayList<>(List.of(options));
    command.add(0, System.getProperty("simulator"));
    simulator = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();
    BufferedReader lines = simulator.inputReader();
    hosts = new String[] {lines.readLine(), lines.readLine()};
  }

  private void stop() throws Exception {
    simulator.getOutputStream().close();
    assertEquals(0, simulator.waitFor());
  }

  private void register(String name, int model) {
    KXUnitParam unit = new KXUnitParam();
    unit.unit_name = name;
    unit.group_name = "";
    unit.connect_type = 0x11;
    unit.kx_type = model;
    unit.unit_conf = 1;
    unit.ctl0 = hosts[0];
    unit.ctl1 = hosts[1];
    KX_UnitAdd(unit);
  }
}
