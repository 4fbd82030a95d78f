package talvoro.str.diskarray;

/** The record WizardParam of {@code <qelm/wizard.h>}. */
public class WizardParam {
  public int fd_backup;
  public WZDualConfig dual_conf;
  public WZDriveCapacity drive_capacity;
  public WZOption option;
  public WZEnhancedOption e_option;
  public WZEnhancedOption e_option2;
  @Size(2) public WZTargetId[] target_id;
  public WZModeParam mode_param;
  public WZInquiry inquiry;
  @Size(2) public WZPortType[] port_type;
  @Size(2) public WZRomResponse[] rom_response;
  @Size(2) public WZControllerOption[] ctl_opt;
  @Size(2) public WZLanConfig[] lan_conf;
  @Size(2) public WZSyncControl[] sync_control;
}
