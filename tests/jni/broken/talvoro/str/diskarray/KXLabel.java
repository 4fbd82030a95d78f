package talvoro.str.diskarray;

/** Lacks its second text. */
public class KXLabel {
  public String oldlabel;
}
