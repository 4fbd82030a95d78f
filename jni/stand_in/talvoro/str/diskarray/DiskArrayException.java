package talvoro.str.diskarray;

/** The failure of a native method. */
public class DiskArrayException extends RuntimeException {
  private static final long serialVersionUID = 1;

  /** One of the codes of {@code <qelm/results.h>}, bit for bit. */
  public final int code;

  public DiskArrayException(int code) {
    super(String.format("result %d (0x%X)", code, code));
    this.code = code;
  }
}
