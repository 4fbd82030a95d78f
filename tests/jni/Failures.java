import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.function.Executable;
import talvoro.str.diskarray.DiskArrayException;

final class Failures {
  static final int INVALID_ARGUMENT = 258;
  static final int CONVERSION = 2817;

  private Failures() {}

  static void assertFails(int code, Executable method) {
    assertEquals(code, assertThrows(DiskArrayException.class, method).code);
  }

  /** JUnit's assertThrows gives up on this error. */
  static OutOfMemoryError outOfMemory(Runnable method) {
    try {
      method.run();
    } catch (OutOfMemoryError error) {
      return error;
    }
    throw new AssertionError("no OutOfMemoryError");
  }

  /** The method fails before the fake library is called. */
  static void assertRefused(int code, Executable method) {
    FakeLibrary.answer(0);
    assertFails(code, method);
    assertEquals("", FakeLibrary.function());
  }
}
