package talvoro.str.diskarray;

/** The record KXLabel of {@code <qelm/front_end.h>}. */
public class KXLabel {
  @Size(7) public String oldlabel;
  @Size(7) public String newlabel;
}
