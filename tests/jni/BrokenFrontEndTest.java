import static org.junit.jupiter.api.Assertions.*;
import static talvoro.str.diskarray.DiskArrayUtilityJNI.*;

import java.lang.reflect.Method;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import talvoro.str.diskarray.*;

/** A front end that does not fit the bridge: it has the classes under broken/ and no CacheStatus. */
class BrokenFrontEndTest {
  @BeforeEach
  void succeed() {
    FakeLibrary.answer(0);
  }

  static Stream<Executable> reads() {
    return Stream.of(
        () -> KX_GetLogicalUnit1("u", 0),
        () -> KX_GetLogicalUnit("u"),
        () -> KX_RaidLuImport("u", "f"),
        () -> KX_GetTurboLU("u"),
        () -> KX_GetUnitInformation("u"),
        () -> KX_GetTargetId("u", 0),
        () -> {
          FakeLibrary.output(1, Records.fromC(1));
          KX_GetLabelList();
        });
  }

  @ParameterizedTest
  @MethodSource("reads")
  void noResultIsReturnedHalfMadeInAnyCall(Executable read) {
    for (int call = 0; call < 2; call++) {
      Failures.assertFails(Failures.CONVERSION, read);
    }
  }

  @Test
  void noRecordIsPassedHalfFilledInAnyCall() {
    TurboLu turbo = new TurboLu();
    turbo.ctl = new TurboLu_info[] {null, new TurboLu_info()};
    for (int call = 0; call < 2; call++) {
      Failures.assertRefused(Failures.CONVERSION, () -> KX_LogicalUnitAdd("u", new LogicalUnit()));
      Failures.assertRefused(Failures.CONVERSION, () -> KX_SetTurboLU("u", turbo));
    }
  }

  @Test
  void anArgumentOfAnotherTypeIsRefused() {
    StatisticalCommand s = new Samples().of(StatisticalCommand.class);
    for (Object wrong : new Object[] {42, new byte[512], new String[] {"u"}}) {
      assertMistyped("KX_RaidGroupAdd", wrong, new RaidGroup());
      assertMistyped("KX_RaidGroupAdd", "u", wrong);
      assertMistyped("KX_SendEmail", wrong, "subject", "body");
      assertMistyped("KX_SendEmail", "u", "subject", wrong);
      assertMistyped("KX_SetUnitTime", "u", wrong);
      assertMistyped("KX_PerformanceOutputLU", "u", "f", s, s, s, s, 1, wrong, 0);
    }
  }

  @Test
  void aMissingClassIsNamedInEveryCall() {
    for (int call = 0; call < 2; call++) {
      Exception missing =
          assertThrows(ClassNotFoundException.class, () -> KX_GetUnitCondition("u", 0));
      assertEquals("talvoro/str/diskarray/CacheStatus", missing.getMessage());
    }
  }

  private static void assertMistyped(String name, Object... arguments) {
    Method method =
        EveryMethodTest.all().filter(m -> m.getName().equals(name)).findAny().orElseThrow();
    Failures.assertRefused(Failures.CONVERSION, () -> EveryMethodTest.invoke(method, arguments));
  }
}
