package talvoro.str.diskarray;

/** Lacks all fields but the first. */
public class LogicalUnit {
  public int luNumber;
}
