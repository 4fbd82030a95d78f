package talvoro.str.diskarray;

/** The record FibreInformation of {@code <qelm/fibre.h>}. */
public class FibreInformation {
  @SignedByte public int lun_security;
  @Size(4) public int[] topology;
  @Size(2) public int[] topology_ref;
  @Size(4) public FibreInformationPort[] port;
  @Size(4) public FibreInformationSfc[] sfc;
  @Size(4) public FibreInformationSecurity[] security;
  @Size(5) public String product_number;
}
