import java.io.ByteArrayOutputStream;
import java.io.PrintStream;

final class Output {
  private Output() {}

  /** What an action prints to System.out. */
  static String of(Runnable action) {
    PrintStream previous = System.out;
    ByteArrayOutputStream printed = new ByteArrayOutputStream();
    System.setOut(new PrintStream(printed));
    try {
      action.run();
    } finally {
      System.setOut(previous);
    }
    return printed.toString();
  }
}
