package talvoro.str.diskarray;

/** The record KXUserRegist of {@code <qelm/logins.h>}. */
public class KXUserRegist {
  public int num;
  public int option;
}
