import static java.nio.charset.StandardCharsets.ISO_8859_1;

/** Controls the libqelm740 under fake/, and reaches the bridge's converters without a method. */
final class FakeLibrary {
  static {
    System.loadLibrary("qelm740");
  }

  private FakeLibrary() {}

  /** Forgets the last call and all outputs; from now on every function returns this code. */
  static native void answer(int result);

  /** From now on every function copies these bytes to where that argument points. */
  static native void output(int argument, byte[] bytes);

  /** Leaves one byte in the buffer of C's standard output; from now on every function adds one. */
  static native void printNowAndInEachCall();

  static native int unflushedBytes();

  /** The function called last; empty when none was. */
  static native String function();

  /** Its arguments: a number, a text without its NUL, or the record that it found. */
  static native byte[][] arguments();

  static String text(int argument) {
    return new String(arguments()[argument], ISO_8859_1);
  }

  static native int sizeOfDate();

  static native String[] dataClasses();

  static native byte[] toRecord(String className, Object object);

  static native Object toObject(String className, byte[] record);

  static native byte[] toEucJp(String text, int size);

  static native int print(Object object);
}
