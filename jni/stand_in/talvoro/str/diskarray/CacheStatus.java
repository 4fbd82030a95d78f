package talvoro.str.diskarray;

/** The record CacheStatus of {@code <qelm/condition.h>}. */
public class CacheStatus {
  public int option;
  public int condition;
}
