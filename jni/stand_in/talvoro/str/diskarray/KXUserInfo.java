package talvoro.str.diskarray;

/** The record KXUserInfo of {@code <qelm/logins.h>}. */
public class KXUserInfo {
  @Size(17) public String user;
  @Size(17) public String passwd;
}
