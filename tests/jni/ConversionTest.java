import static org.junit.jupiter.api.Assertions.*;
import static talvoro.str.diskarray.DiskArrayUtilityJNI.*;

import java.util.Arrays;
import java.util.GregorianCalendar;
import java.util.HexFormat;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;
import talvoro.str.diskarray.*;

/** Records and texts between Java and the fake library. */
class ConversionTest {
  // WWNPortInfo in C: three ints, then 128 WWNPermInfo records.
  private static final int PORT_HEAD = 12;
  private static final int PERMISSION = 98;
  private static final int PORT = PORT_HEAD + 128 * PERMISSION;

  private final Samples samples = new Samples();

  static Stream<String> dataClasses() {
    assertEquals(147, FakeLibrary.dataClasses().length);
    return Arrays.stream(FakeLibrary.dataClasses());
  }

  @BeforeEach
  void succeed() {
    FakeLibrary.answer(0);
  }

  @ParameterizedTest
  @MethodSource("dataClasses")
  void everyRecordCrossesBothWays(String name) throws ClassNotFoundException {
    Object object = samples.of(Class.forName("talvoro.str.diskarray." + name));
    assertArrayEquals(Records.towardsC(object), FakeLibrary.toRecord(name, object));
    Records.assertSameContent(object, FakeLibrary.toObject(name, Records.fromC(object)), name);
  }

  @Test
  void whatIsTooLongIsCut() {
    LuMapping mapping = samples.of(LuMapping.class);
    byte[] expected = Records.towardsC(mapping);
    mapping.ctl = new LuMappingCtlInfo[] {mapping.ctl[0], mapping.ctl[1], mapping.ctl[0]};
    mapping.ctl[1].port[1].hg[127].lu = Arrays.copyOf(mapping.ctl[1].port[1].hg[127].lu, 300);
    mapping.ctl[0].port[0].security += 0x1200;
    KX_SetLuMappingListAll("u", mapping);
    assertArrayEquals(expected, FakeLibrary.arguments()[1]);

    EmailInfo mail = samples.of(EmailInfo.class);
    expected = Records.towardsC(mail);
    mail.domain += "x";
    mail.to[19] += "x";
    mail.to = Arrays.copyOf(mail.to, 21);
    KX_SetEmailInfo(mail);
    assertArrayEquals(expected, FakeLibrary.arguments()[0]);
  }

  @Test
  void unusedSlotsStayZeroAndTheCallGoesOn() {
    WWNPortInfo port = samples.of(WWNPortInfo.class);
    WWNPermInfo[] given = {null, samples.of(WWNPermInfo.class), samples.of(WWNPermInfo.class)};
    given[1].port_name = null;
    port.permission = given;

    int[] head = {port.lun_security, port.permission_count, port.security_chk_lv};
    byte[] expected = Arrays.copyOf(Records.fromC(head), PORT);
    System.arraycopy(Records.bytesOf(given[1].node_name), 0, expected, PORT_HEAD + PERMISSION, 16);
    System.arraycopy(
        Records.towardsC(given[2]), 0, expected, PORT_HEAD + 2 * PERMISSION, PERMISSION);
    assertArrayEquals(expected, FakeLibrary.toRecord("WWNPortInfo", port));
  }

  @Test
  void eachObjectIsReadAsItsOwnClass() {
    WWNPortInfo port = samples.of(WWNPortInfo.class);
    WWNPermInfo plain = port.permission[0];
    WWNPermInfo shadowing =
        new WWNPermInfo() {
          public String port_name = "shadowing";
        };
    WWNPermInfo meant = new WWNPermInfo();
    meant.node_name = shadowing.node_name = plain.node_name;
    meant.port_name = "shadowing";
    ((WWNPermInfo) shadowing).port_name = plain.port_name;

    port.permission = new WWNPermInfo[] {plain, meant, plain};
    byte[] expected = Arrays.copyOf(Records.towardsC(port), PORT);
    port.permission = new WWNPermInfo[] {plain, shadowing, plain};
    assertArrayEquals(expected, FakeLibrary.toRecord("WWNPortInfo", port));
  }

  @Test
  void anIntArrayOfBytesMayHaveAnyLength() {
    WZDualConfig config = samples.of(WZDualConfig.class);
    int[][][] givenAndMeant = {
      {{}, {0, 0, 0, 0}}, {{0x1FF}, {-1, 0, 0, 0}}, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4}}
    };
    for (int[][] pair : givenAndMeant) {
      config.port_d_ctl = pair[1];
      byte[] expected = Records.towardsC(config);
      config.port_d_ctl = pair[0];
      assertArrayEquals(expected, FakeLibrary.toRecord("WZDualConfig", config));
    }
  }

  static Stream<Consumer<WizardParam>> damage() {
    return Stream.of(
        wizard -> wizard.inquiry = null,
        wizard -> wizard.lan_conf = null,
        wizard -> wizard.drive_capacity.row = new int[5],
        wizard -> wizard.dual_conf.port_cnnct_mode2 = new int[1][2],
        wizard -> wizard.dual_conf.port_cnnct_mode2 = new int[2][1],
        wizard -> wizard.target_id[1].target_config[3].mapping[15].lun = new byte[127]);
  }

  @ParameterizedTest
  @MethodSource("damage")
  void aDamagedRecordNeverReachesTheLibrary(Consumer<WizardParam> damage) {
    WizardParam wizard = samples.of(WizardParam.class);
    damage.accept(wizard);
    Failures.assertRefused(Failures.CONVERSION, () -> KX_SetWizardParam("u", wizard, "fd", 0));
    Failures.assertRefused(
        Failures.INVALID_ARGUMENT, () -> KX_SetWizardParam("u", wizard, null, 0));
  }

  @Test
  void aNullTextOfTheTopRecordIsRefused() {
    Failures.assertRefused(Failures.CONVERSION, () -> KX_UnitAdd(new KXUnitParam()));
  }

  @Test
  void ofJavasOwnExceptionsOutOfMemoryGetsThrough() {
    StatisticalCommand good = samples.of(StatisticalCommand.class);
    StatisticalCommand bad = samples.of(StatisticalCommand.class);
    bad.mtime = failingCalendar(new AssertionError());
    Failures.assertRefused(
        Failures.CONVERSION, () -> KX_PerformanceOutput("u", "f", good, good, good, bad));

    OutOfMemoryError error = new OutOfMemoryError();
    assertSame(error, Failures.outOfMemory(() -> KX_SetUnitTime("u", failingCalendar(error))));
    assertEquals("", FakeLibrary.function());
  }

  @ParameterizedTest
  @CsvSource({
    "A4A2616263, \u00A4\u00A2abc", // EUC-JP
    "C3A9E38182, \u00E9\u3042",
    "61C08062, 'a\u0000b'",
    "EDA0BDEDB880, \uD83D\uDE00",
    "F09F9880, \u00F0\u009F\u0098\u0080", // no four-byte form
    "C1A1E080A1, \u00C1\u00A1\u00E0\u0080\u00A1", // nor overlong ones
    "C361E381, \u00C3a\u00E3\u0081" // broken off
  })
  void textLosesNoByteOnItsWayToJava(String hex, String text) {
    FakeLibrary.output(1, HexFormat.of().parseHex(hex));
    assertEquals(text, KX_GetFileText("file"));
  }

  @Test
  void aTextWithoutNulEndsWithItsMember() {
    KXLabel label = (KXLabel) FakeLibrary.toObject("KXLabel", Records.bytesOf("1234567abcdefg"));
    assertEquals("1234567", label.oldlabel);
    assertEquals("abcdefg", label.newlabel);
  }

  @Test
  void textGoesToCAsModifiedUtf8() {
    KX_UnitDelete("");
    assertEquals("", FakeLibrary.text(0));
    KX_UnitDelete("\u0000123456789012\u3042");
    assertEquals("\u00C0\u0080123456789012\u00E3\u0081", FakeLibrary.text(0));
  }

  @ParameterizedTest
  @CsvSource({"3, 3", "0, 0", "-1, 0", "21, 20"})
  void recipientsFollowTheirCount(int tonum, int length) {
    EmailInfo mail = samples.of(EmailInfo.class);
    mail.tonum = tonum;
    FakeLibrary.output(0, Records.fromC(mail));
    assertArrayEquals(Arrays.copyOf(mail.to, length), KX_GetEmailInfo().to);
  }

  @Test
  void theAidsThatNoMethodUsesWork() {
    assertEquals("a4a26100", HexFormat.of().formatHex(FakeLibrary.toEucJp("\u3042abc", 4)));
    assertEquals("42\n", Output.of(() -> assertEquals(0, FakeLibrary.print(42))));
  }

  private static GregorianCalendar failingCalendar(Error error) {
    return new GregorianCalendar() {
      @Override
      public int get(int field) {
        throw error;
      }
    };
  }
}
