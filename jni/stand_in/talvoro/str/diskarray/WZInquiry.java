package talvoro.str.diskarray;

/** The record WZInquiry of {@code <qelm/wizard.h>}. */
public class WZInquiry {
  public int command_que;
  public int ansi_version;
  public int cache_mode;
  @Size(9) public String vendor;
  @Size(17) public String product;
  @Size(3) public String rom_micro;
  @Size(3) public String ram_micro;
  @Size(33) public String web_title;
  public int link_separation;
}
