package talvoro.str.diskarray;

/** The record FibreInformationSfc of {@code <qelm/fibre.h>}. */
public class FibreInformationSfc {
  @Size(9) public String biu;
  @Size(9) public String sequence;
  @Size(9) public String oper_firmware;
  @Size(9) public String post_firmware;
  @Size(9) public String endec;
  @Size(6) public String fc_ph;
}
