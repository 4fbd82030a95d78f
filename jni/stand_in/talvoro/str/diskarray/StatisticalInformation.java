package talvoro.str.diskarray;

/** The record StatisticalInformation of {@code <qelm/statistics.h>}. */
public class StatisticalInformation {
  public int unite_option;
  @Size(2) public StatisticalController[] controller;
  @Size(2) public StatisticalHostCommand[] h_command;
  @Size(2) public StatisticalHostCommand[] h_command_unite;
  @Size(2) public StatisticalCommandStatus[] com_status;
  @Size(2) public StatisticalCommandStatus[] com_status_unite;
  @Size(2) public StatisticalCache[] cache;
  @Size(2) public StatisticalWriteAfter[] writeafter;
  @Size(2) public StatisticalDriveRestoration[] drive_rest;
  @Size(2) public StatisticalCacheMemory[] cache_mem;
  @Size(2) public StatisticalDrive[] drive;
  @Size(2) public StatisticalHostSpc[] h_spc;
  @Size(2) public StatisticalDriveSpc[] d_spc;
  @Size(2) public StatisticalDriveFpc[] d_fpc;
  @Size(2) public StatisticalDriveDma[] d_dma;
  @Size(2) public StatisticalHostDma[] h_dma;
  @Size(2) public StatisticalHontai[] hontai;
  @Size(2) public StatisticalShuuhen[] shuuhen;
  @Size(2) public StatisticalDual[] dual;
  @Size(2) public StatisticalFibre[] fibre;
  @Size(2) public StatisticalUnit[] unit;
  @Size(2) public StatisticalDriveError[] drive_err;
}
