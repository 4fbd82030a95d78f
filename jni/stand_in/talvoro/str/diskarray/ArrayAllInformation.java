package talvoro.str.diskarray;

/** The record ArrayAllInformation of {@code <qelm/all_information.h>}. */
public class ArrayAllInformation {
  @Size(2) public UnitCondition[] unit_conditions;
  @Size(225) public DiskDrive[] drive_status;
  @Size(225) public DiskDriveInformation[] drive_info;
  @Size(45) public RaidGroup[] raid;
  @Size(512) public LogicalUnit[] lu;
  public CouplingInfo lu_coup;
  public IntegrationLUInfo integration_lu;
  public TurboLu turbo_lu;
  @Size({2, 2}) public TargetId[][] target_id;
  @Size(2) public LANInformation[] lan_info;
  @Size(2) public SyncControl[] sync_ctrl;
  public DiskDriveRestoration rest_info;
  public PrefetchInformation prefetch_info;
  public OnlineVerify verify;
  @Size(2) public FibreInformation[] fibre_info;
  public KXUserRegist user_reg_info;
  @Size(50) public Option[] option;
  public CommandDevice comdev;
  @Size(2) public NowWZParameter[] on_opt;
  public ZelkSrcInfo zelksrc;
  public UnitInformation unit_info;
  @Size(2) public int[] alert;
  public HGList hg;
  public HGOption hgopt;
  public PortOption portopt;
  public LuMapping lumap;
  public WWNInformation wwn;
  public WWNHGInformation wwnhg;
  public OnlineSystemParam on_sysparam;
  public OnlineTuningParam on_tuning;
  public TuningParam tuning;
  public UnitIdentifier unit_identifier;
  @Size(2) public int[] ctrl_condition;
  public int last_lu;
}
