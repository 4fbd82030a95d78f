package talvoro.str.diskarray;

/** The record IntegrationLUSet of {@code <qelm/integrated_lus.h>}. */
public class IntegrationLUSet {
  public int operation;
  public int parent_lun;
  public int child_lun;
}
