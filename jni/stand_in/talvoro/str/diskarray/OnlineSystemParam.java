package talvoro.str.diskarray;

/** The record OnlineSystemParam of {@code <qelm/tuning.h>}. */
public class OnlineSystemParam {
  @UnsignedByte public int procom;
  @UnsignedByte public int warning_report;
  @UnsignedByte public int hit_guarantee;
  @UnsignedByte public int nx_connect;
  @UnsignedByte public int auto_reconst;
  @UnsignedByte public int force_write_through;
  @UnsignedByte public int change_lu;
  @UnsignedByte public int multi_stream;
  @UnsignedByte public int multi_stream_write;
  @UnsignedByte public int multi_stream_read;
  @UnsignedByte public int command_que;
  @UnsignedByte public int shutdown_chk1;
  @UnsignedByte public int add_bat_unit;
  @Size(33) public String web_title;
  @Size(2) public SystemParamCtl[] ctl;
}
