package talvoro.str.diskarray;

import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/** An int that is one byte in C and comes to Java as 0 to 255. */
@Retention(RetentionPolicy.RUNTIME)
public @interface UnsignedByte {}
