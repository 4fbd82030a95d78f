package talvoro.str.diskarray;

/** The record HGConfig of {@code <qelm/host_groups.h>}. */
public class HGConfig {
  @Size(9) public String hgname;
}
