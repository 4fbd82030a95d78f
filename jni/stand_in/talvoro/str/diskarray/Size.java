package talvoro.str.diskarray;

import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/** The dimensions of the C array behind a value. The last of a text counts bytes, NUL included. */
@Retention(RetentionPolicy.RUNTIME)
public @interface Size {
  int[] value();
}
