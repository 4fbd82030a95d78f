package talvoro.str.diskarray;

/** The record RaidGroup of {@code <qelm/raid_groups.h>}. */
public class RaidGroup {
  public int rgnum;
  public int level;
  public int port;
  public int row;
  public int width;
  public int depth;
  public int minimum_capa;
  public int lastLBASet;
  public int lastLBA;
  public int rest_h;
  public int rest;
  public int lumaxcapa;
}
