package talvoro.str.diskarray;

/** Does not create its array. */
public class TargetLunList {
  public byte[] lun;
}
