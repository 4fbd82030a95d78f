import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedElement;
import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.util.GregorianCalendar;
import java.util.Random;
import talvoro.str.diskarray.*;

/** Makes values in which every number differs, and every text and array has its full size. */
final class Samples {
  private final Random random;

  Samples() {
    this(1);
  }

  /** Other values, for another seed. */
  Samples(long seed) {
    random = new Random(seed);
  }

  <T> T of(Class<T> type) {
    return type.cast(of(type, type));
  }

  /** A value for a field, a parameter or the result of a method. */
  Object of(Class<?> type, AnnotatedElement place) {
    return of(type, place, 0);
  }

  static int size(AnnotatedElement place, int dimension) {
    return place.getAnnotation(Size.class).value()[dimension];
  }

  static boolean has(AnnotatedElement place, Class<? extends Annotation> annotation) {
    return place.isAnnotationPresent(annotation);
  }

  private Object of(Class<?> type, AnnotatedElement place, int dimension) {
    if (type == byte.class) return (byte) random.nextInt();
    if (type == int.class) return number(place);
    if (type == String.class) return text(has(place, Size.class) ? size(place, dimension) : 5000);
    if (type == GregorianCalendar.class) {
      return new GregorianCalendar(2003, 2, 15, 22, 20, random.nextInt(60));
    }
    if (!type.isArray()) return object(type);

    int length = has(place, Size.class) ? size(place, dimension) : 1;
    Object array = Array.newInstance(type.getComponentType(), length);
    for (int i = 0; i < length; i++) {
      Array.set(array, i, of(type.getComponentType(), place, dimension + 1));
    }
    return array;
  }

  // A byte has its top bit set, so that a wrong sign shows.
  private int number(AnnotatedElement place) {
    if (has(place, SignedByte.class)) return random.nextInt(-128, 0);
    if (has(place, UnsignedByte.class)) return random.nextInt(128, 256);
    return random.nextInt();
  }

  private String text(int size) {
    StringBuilder text = new StringBuilder();
    random.ints(size - 1, '!', '~').forEach(text::appendCodePoint);
    return text.toString();
  }

  private Object object(Class<?> type) {
    try {
      Object object = type.getConstructor().newInstance();
      for (Field field : type.getFields()) field.set(object, of(field.getType(), field));
      if (object instanceof EmailInfo mail) mail.tonum = mail.to.length;
      return object;
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
  }
}
