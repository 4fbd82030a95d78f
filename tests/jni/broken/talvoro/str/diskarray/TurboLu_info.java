package talvoro.str.diskarray;

/** Has a field of the wrong type. */
public class TurboLu_info {
  public long current_status;
}
