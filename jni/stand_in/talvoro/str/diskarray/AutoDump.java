package talvoro.str.diskarray;

/** The record AutoDump of {@code <qelm/traces.h>}. */
public class AutoDump {
  public int year;
  public int month;
  public int date;
  public int hours;
  public int minutes;
  public int seconds;
  public int flag;
}
