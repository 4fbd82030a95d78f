import static org.junit.jupiter.api.Assertions.*;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Parameter;
import java.util.Arrays;
import java.util.Set;
import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import talvoro.str.diskarray.*;

/** Holds each native method to its declaration, against the fake library. */
class EveryMethodTest {
  // SpecialMethodsTest covers what these take, and what those return.
  private static final Set<String> SPECIAL_ARGUMENTS =
      Set.of("KX_GetFileLine", "KX_GetUnitParamTable", "KX_SetUnitTime");
  private static final Set<String> SPECIAL_RESULTS =
      Set.of(
          "KX_BlockToByte", "KX_FibreInfoPermissionImport", "KX_GetFileLine", "KX_GetLabelList",
          "KX_GetLoginUser", "KX_GetLuMappingList", "KX_GetUnitParamTable", "KX_LoginKXUnit",
          "KX_PasswdCheck", "KX_RaidLuImport");

  private final Samples samples = new Samples();

  static Stream<Method> all() {
    return Arrays.stream(DiskArrayUtilityJNI.class.getMethods())
        .filter(method -> method.getName().startsWith("KX_"));
  }

  static Stream<Method> withPlainArguments() {
    return all().filter(method -> !SPECIAL_ARGUMENTS.contains(method.getName()));
  }

  static Stream<Method> withPlainResult() {
    return all()
        .filter(method -> method.getReturnType() != void.class)
        .filter(method -> !SPECIAL_RESULTS.contains(method.getName()));
  }

  @BeforeEach
  void succeed() {
    FakeLibrary.answer(0);
  }

  @Test
  void thereAre180() {
    assertEquals(180, all().count());
  }

  @ParameterizedTest
  @MethodSource("withPlainArguments")
  void passesItsArgumentsInOrderAndCutsTexts(Method method) throws Throwable {
    Parameter[] parameters = method.getParameters();
    Object[] arguments = argumentsFor(method);
    Object[] overlong = arguments.clone();
    for (int i = 0; i < parameters.length; i++) {
      if (Samples.has(parameters[i], Size.class)) overlong[i] += "and more";
    }

    invoke(method, overlong);

    assertEquals(method.getName(), FakeLibrary.function());
    byte[][] received = FakeLibrary.arguments();
    for (int i = 0; i < parameters.length; i++) {
      assertArrayEquals(bytesInC(arguments[i]), received[i], "argument " + i);
    }
  }

  @ParameterizedTest
  @MethodSource("withPlainResult")
  void returnsWhatItsFunctionFills(Method method) throws Throwable {
    Object[] arguments = argumentsFor(method);
    invoke(method, arguments);
    int first = arguments.length;
    byte[][] room = FakeLibrary.arguments();
    assertArrayEquals(new byte[room[first].length], room[first], "not zero-filled");

    Object filled = samples.of(method.getReturnType(), method);
    Object[] outputs = room.length - first == 2 ? (Object[]) filled : new Object[] {filled};
    for (int i = 0; i < outputs.length; i++) {
      byte[] bytes = filled instanceof String s ? Records.bytesOf(s) : Records.fromC(outputs[i]);
      FakeLibrary.output(first + i, bytes);
    }

    Records.assertSameContent(filled, invoke(method, arguments), "result");
  }

  @ParameterizedTest
  @MethodSource("all")
  void throwsTheCodeOfItsFunction(Method method) {
    Object[] arguments = argumentsFor(method);
    if (SPECIAL_ARGUMENTS.contains(method.getName())) {
      Arrays.setAll(arguments, i -> arguments[i] instanceof Integer ? 3 : arguments[i]);
    }
    FakeLibrary.answer(0x01052400);
    Failures.assertFails(0x01052400, () -> invoke(method, arguments));
  }

  @ParameterizedTest
  @MethodSource("all")
  void refusesNull(Method method) {
    Class<?>[] types = method.getParameterTypes();
    for (int i = 0; i < types.length; i++) {
      if (types[i] == int.class || mayBeNull(method.getName(), i)) continue;
      Object[] arguments = argumentsFor(method);
      arguments[i] = null;
      boolean record = types[i] != String.class && types[i] != int[].class;
      Failures.assertRefused(
          record ? Failures.CONVERSION : Failures.INVALID_ARGUMENT,
          () -> invoke(method, arguments));
    }
  }

  private static boolean mayBeNull(String method, int parameter) {
    return parameter == 0 ? method.startsWith("KX_SendEmail") : method.contains("SnmpConfig");
  }

  private Object[] argumentsFor(Method method) {
    return Arrays.stream(method.getParameters()).map(p -> samples.of(p.getType(), p)).toArray();
  }

  private static byte[] bytesInC(Object argument) {
    if (argument instanceof String text) return Records.bytesOf(text);
    if (argument instanceof int[] selection) {
      return Arrays.copyOf(new byte[] {(byte) selection[0]}, 512);
    }
    return Records.towardsC(argument);
  }

  static Object invoke(Method method, Object[] arguments) throws Throwable {
    try {
      return method.invoke(null, arguments);
    } catch (InvocationTargetException e) {
      throw e.getCause();
    }
  }
}
