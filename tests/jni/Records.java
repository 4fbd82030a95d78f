import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;

import java.io.ByteArrayOutputStream;
import java.lang.reflect.AnnotatedElement;
import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.Arrays;
import java.util.Calendar;
import java.util.GregorianCalendar;
import talvoro.str.diskarray.*;

/**
 * Lays Java values out as a C compiler would, from the stand-in classes alone. It shares nothing
 * with the bridge's tables or the public headers, so a mistake in either shows.
 */
final class Records {
  private final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
  private final boolean withMatrices;

  private Records(boolean withMatrices) {
    this.withMatrices = withMatrices;
  }

  /** A number, a record or an array of them as the library fills it. */
  static byte[] fromC(Object value) {
    return new Records(true).layOut(value);
  }

  /** The same as the bridge should fill it: matrices of records stay zero. */
  static byte[] towardsC(Object value) {
    return new Records(false).layOut(value);
  }

  static byte[] bytesOf(String text) {
    return text.getBytes(ISO_8859_1);
  }

  /** Compares field by field, and names the first that differs. */
  static void assertSameContent(Object expected, Object actual, String path) {
    assertNotNull(actual, path);
    assertEquals(expected.getClass(), actual.getClass(), path);
    if (expected.getClass().isArray()) {
      assertEquals(Array.getLength(expected), Array.getLength(actual), path + ".length");
      for (int i = 0; i < Array.getLength(expected); i++) {
        assertSameContent(Array.get(expected, i), Array.get(actual, i), path + "[" + i + "]");
      }
    } else if (isDataClass(expected.getClass())) {
      for (Field field : expected.getClass().getFields()) {
        assertSameContent(get(field, expected), get(field, actual), path + "." + field.getName());
      }
    } else {
      assertEquals(expected, actual, path);
    }
  }

  static boolean isDataClass(Class<?> type) {
    return !type.isArray() && type.getPackage() == DiskArrayException.class.getPackage();
  }

  private byte[] layOut(Object value) {
    put(value, Object.class);
    return bytes.toByteArray();
  }

  private void put(Object value, AnnotatedElement place) {
    if (value instanceof Number number) {
      if (value instanceof Byte || isByte(place)) bytes.write(number.intValue());
      else putInt(number.intValue());
    } else if (value instanceof String text) {
      int[] size = place.getAnnotation(Size.class).value();
      bytes.writeBytes(Arrays.copyOf(bytesOf(text), size[size.length - 1]));
    } else if (value instanceof GregorianCalendar date) {
      putDate(date);
    } else if (value instanceof Object[][] matrix && !withMatrices) {
      align(value.getClass(), place);
      bytes.writeBytes(new byte[fromC(matrix).length]);
    } else if (value.getClass().isArray()) {
      for (int i = 0; i < Array.getLength(value); i++) put(Array.get(value, i), place);
    } else {
      align(value.getClass(), place);
      for (Field field : value.getClass().getFields()) put(get(field, value), field);
      align(value.getClass(), place);
    }
  }

  private void putInt(int value) {
    align(int.class, Object.class);
    bytes.writeBytes(ByteBuffer.allocate(4).order(ByteOrder.nativeOrder()).putInt(value).array());
  }

  private void putDate(GregorianCalendar date) {
    int[] members = {
      date.get(Calendar.SECOND), date.get(Calendar.MINUTE), date.get(Calendar.HOUR_OF_DAY),
      date.get(Calendar.DATE), date.get(Calendar.MONTH), date.get(Calendar.YEAR) - 1900
    };
    bytes.writeBytes(Arrays.copyOf(fromC(members), FakeLibrary.sizeOfDate()));
  }

  private void align(Class<?> type, AnnotatedElement place) {
    if (holdsInt(type, place)) bytes.writeBytes(new byte[-bytes.size() & 3]);
  }

  private static boolean holdsInt(Class<?> type, AnnotatedElement place) {
    if (type.isArray()) return holdsInt(type.getComponentType(), place);
    if (!isDataClass(type)) return type == int.class && !isByte(place);
    return Arrays.stream(type.getFields()).anyMatch(field -> holdsInt(field.getType(), field));
  }

  private static boolean isByte(AnnotatedElement place) {
    return Samples.has(place, SignedByte.class) || Samples.has(place, UnsignedByte.class);
  }

  private static Object get(Field field, Object object) {
    try {
      return field.get(object);
    } catch (IllegalAccessException e) {
      throw new AssertionError(e);
    }
  }
}
