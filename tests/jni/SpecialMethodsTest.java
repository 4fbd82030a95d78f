import static org.junit.jupiter.api.Assertions.*;
import static talvoro.str.diskarray.DiskArrayUtilityJNI.*;

import java.util.Arrays;
import java.util.GregorianCalendar;
import java.util.function.Supplier;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import talvoro.str.diskarray.*;

/** The codes and the methods that have rules of their own, against the fake library. */
class SpecialMethodsTest {
  private final Samples samples = new Samples();

  @BeforeEach
  void succeed() {
    FakeLibrary.answer(0);
  }

  @Test
  void threeCodesAreSpecial() {
    FakeLibrary.answer(0xFFFFFFFF);
    Failures.assertFails(-1, () -> KX_UnitDelete("u"));

    FakeLibrary.answer(65535);
    assertEquals("", Failures.outOfMemory(() -> KX_UnitDelete("u")).getMessage());

    FakeLibrary.answer(256);
    FakeLibrary.output(0, Records.fromC(7));
    KX_UnitDelete("u");
    assertNull(KX_GetUnitInformation("u"));
    assertEquals(0, KX_GetAlertInterval());
    assertEquals(-1, KX_GetUnitCount());
  }

  @Test
  void aWrongPasswordIsNoException() {
    assertEquals(0, KX_PasswdCheck("abc"));
    FakeLibrary.answer(0xFFFFFFFF);
    assertEquals(-1, KX_PasswdCheck("abd"));
  }

  @Test
  void theClockIsSetWithTheFullYear() {
    KX_SetUnitTime("u", new GregorianCalendar(2003, 2, 15, 22, 20, 30));
    byte[] expected = Records.fromC(new int[] {30, 20, 22, 15, 2, 2003});
    assertArrayEquals(
        Arrays.copyOf(expected, FakeLibrary.sizeOfDate()), FakeLibrary.arguments()[1]);
  }

  @Test
  void theCallerSizesTheUnitTable() {
    KXUnitParam[] units = several(KXUnitParam.class, 3).toArray(KXUnitParam[]::new);
    FakeLibrary.output(1, Records.fromC(units));
    Records.assertSameContent(units, KX_GetUnitParamTable(3), "units");
    assertArrayEquals(Records.fromC(3), FakeLibrary.arguments()[0]);

    FakeLibrary.answer(0);
    assertEquals(0, KX_GetUnitParamTable(0).length);
    Failures.assertRefused(Failures.INVALID_ARGUMENT, () -> KX_GetUnitParamTable(-1));
  }

  @Test
  void theCallerSizesALine() {
    FakeLibrary.output(2, Records.bytesOf("abc\0"));
    for (int max : new int[] {3, Integer.MAX_VALUE}) {
      assertEquals("abc", KX_GetFileLine("f".repeat(1024), max));
      assertEquals("f".repeat(1023), FakeLibrary.text(0));
      assertArrayEquals(Records.fromC(max), FakeLibrary.arguments()[1]);
    }

    FakeLibrary.printNowAndInEachCall();
    Failures.assertRefused(Failures.INVALID_ARGUMENT, () -> KX_GetFileLine("f", -1));
    assertEquals(0, FakeLibrary.unflushedBytes());
  }

  @Test
  void listsFollowTheirCountWithinTheirRoom() {
    assertCounted(KXLabel.class, 20, 0, 1, () -> KX_GetLabelList());
    assertCounted(
        FibreInformationPermission.class, 128, 5, 4,
        () -> KX_FibreInfoPermissionImport("u", "f", 0, 1));
  }

  @Test
  void mixedResultsKeepTheirOrder() {
    Object[] groups = several(RaidGroup.class, 45).toArray();
    Object[] units = several(LogicalUnit.class, 512).toArray();
    FakeLibrary.output(2, Records.fromC(groups));
    FakeLibrary.output(3, Records.fromC(units));
    Object[] both = Stream.of(groups, units).flatMap(Arrays::stream).toArray();
    Records.assertSameContent(both, KX_RaidLuImport("u", "f"), "import");

    FakeLibrary.answer(0);
    Object[] mapping = {7, samples.of(LuMappingHGInfo.class)};
    for (int i = 0; i < 2; i++) FakeLibrary.output(4 + i, Records.fromC(mapping[i]));
    Records.assertSameContent(mapping, KX_GetLuMappingList("u", 0, 0, 0), "mapping");

    FakeLibrary.answer(0);
    for (int i = 0; i < 3; i++) FakeLibrary.output(3 + i, Records.fromC(10 + i));
    assertArrayEquals(new int[] {10, 11, 12}, KX_BlockToByte(0, 0, 0));
  }

  @Test
  void theHolderOfALoginIsTwoTextsOrNull() {
    assertNull(KX_GetLoginUser("u", 0));
    FakeLibrary.output(2, Records.bytesOf("a".repeat(17) + "b".repeat(17)));
    assertArrayEquals(new String[] {"a".repeat(17), "b".repeat(17)}, KX_GetLoginUser("u", 0));
  }

  @Test
  void aLongSelectionIsCutToTheLogicalUnits() {
    StatisticalCommand s = samples.of(StatisticalCommand.class);
    KX_PerformanceOutputLU("u", "f", s, s, s, s, 1, IntStream.range(0, 600).toArray(), 0);
    byte[] expected = new byte[512];
    for (int i = 0; i < expected.length; i++) expected[i] = (byte) i;
    assertArrayEquals(expected, FakeLibrary.arguments()[7]);
  }

  @Test
  void someTextsMayBeNull() {
    KX_SendEmail(null, "subject", "");
    assertEquals("", FakeLibrary.text(0));
    KX_SendEmailTest(null, samples.of(EmailInfo.class), "subject", "body");
    assertEquals("", FakeLibrary.text(0));

    KX_SetSnmpConfig("u", "first", null);
    assertEquals("", FakeLibrary.text(2));
    KX_SnmpConfigOutput("u", null, "second");
    assertEquals("", FakeLibrary.text(1));
    Failures.assertRefused(Failures.INVALID_ARGUMENT, () -> KX_SetSnmpConfig("u", null, ""));
    Failures.assertRefused(Failures.INVALID_ARGUMENT, () -> KX_SnmpConfigOutput("u", "", null));
  }

  @Test
  void eachMethodFlushesAtItsOwnTimes() {
    assertUnflushed(0, 1, () -> KX_UnitDelete("u"));
    assertUnflushed(0, 0, () -> KX_PasswdCheck("abc"));
    assertUnflushed(0, 0, () -> KX_GetFileLine("f", 3));
    assertUnflushed(0, 0, () -> KX_GetUnitParamTable(0));
    assertUnflushed(2, 2, () -> KX_SetUnitTimeNow("u"));
    assertUnflushed(2, 2, () -> KX_GetEmailInfo());
  }

  private static void assertUnflushed(int afterSuccess, int afterFailure, Runnable method) {
    FakeLibrary.answer(0);
    FakeLibrary.printNowAndInEachCall();
    method.run();
    assertEquals(afterSuccess, FakeLibrary.unflushedBytes());

    FakeLibrary.answer(4);
    FakeLibrary.printNowAndInEachCall();
    Failures.assertFails(4, method::run);
    assertEquals(afterFailure, FakeLibrary.unflushedBytes());
  }

  private <T> Stream<T> several(Class<T> type, int count) {
    return Stream.generate(() -> samples.of(type)).limit(count);
  }

  private void assertCounted(
      Class<?> type, int room, int tableArgument, int countArgument, Supplier<Object[]> method) {
    Object[] table = several(type, room).toArray();
    FakeLibrary.answer(0);
    FakeLibrary.output(tableArgument, Records.fromC(table));
    for (int[] countAndLength : new int[][] {{2, 2}, {0, 0}, {-1, 0}, {room + 1, room}}) {
      FakeLibrary.output(countArgument, Records.fromC(countAndLength[0]));
      Records.assertSameContent(
          Arrays.copyOf(table, countAndLength[1]), Stream.of(method.get()).toArray(), "list");
    }
  }
}
