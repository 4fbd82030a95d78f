/* Sets up storage for a host on a new DUAL KX440 with the LUN-management option: a RAID group, a
 * formatted logical unit in it, and a host group that sees the unit. Then it writes the array's
 * configuration report to "report.txt". */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <qelm/qelm.h>

#define UNIT "demo"
#define BLOCKS_PER_GB 2097152U

enum { RAID_GROUP = 0, LU = 7, CTL = 0, PORT = 0, HOST_GROUP = 1 };

/* Every function returns a result code, and every code has a message text. */
#define CHECK(call) check(#call, call)

static void check(const char* call, KXResult result) {
  char text[QELM_MESSAGE_SIZE];
  if (result == QELM_OK) return;
  if (KX_GetMessageText(QELM_ENGLISH, result, text) != QELM_OK) {
    snprintf(text, sizeof text, "result 0x%X\n", (unsigned)result);
  }
  fprintf(stderr, "%s: %s", call, text);
  exit(EXIT_FAILURE);
}

/* From here on the array goes by its name. */
static void register_array(const char* controller0, const char* controller1) {
  UnitParam unit = {.unit_name = UNIT,
                    .connect_type = QELM_CONNECT_LAN,
                    .kx_type = QELM_KX440,
                    .unit_conf = QELM_DUAL};
  snprintf(unit.ctl0, sizeof unit.ctl0, "%s", controller0);
  snprintf(unit.ctl1, sizeof unit.ctl1, "%s", controller1);
  CHECK(KX_UnitAdd(&unit));
}

static void list_drives(void) {
  static DiskDrive drives[QELM_MAX_DRIVES];
  static DiskDriveInformation labels[QELM_MAX_DRIVES];
  static const char* const uses[] = {"unused", "data", "spare"};
  CHECK(KX_GetDriveStatus(UNIT, drives));
  CHECK(KX_GetDriveInformationAll(UNIT, labels));

  printf("Row  Port  Vendor    Product           Use\n");
  for (int i = 0; i < QELM_MAX_DRIVES; ++i) {
    if (drives[i].mount != 1) continue;
    printf("%3d  %4d  %-8s  %-16s  %s\n", drives[i].row_no, drives[i].port_no, labels[i].vendor,
           labels[i].product, uses[drives[i].attribute]);
  }
}

static void create_lu(void) {
  RaidGroup group = {.rgnum = RAID_GROUP, .level = QELM_RAID_5, .row = 0, .width = 5, .depth = 1};
  LogicalUnit lu = {
      .luNumber = LU, .rgNumber = RAID_GROUP, .staging = 512, .capacity = 100 * BLOCKS_PER_GB};
  CHECK(KX_RaidGroupAdd(UNIT, &group));
  CHECK(KX_LogicalUnitAdd(UNIT, &lu));
}

static void format_lu(void) {
  CHECK(KX_LogicalUnitFormat(UNIT, LU, QELM_FORMAT_START));
  printf("\nFormatting LU %d:", LU);
  for (int percent = 0; percent < 100;) {
    sleep(1);
    CHECK(KX_LogicalUnitFormatStatus(UNIT, LU, &percent));
    printf(" %d%%", percent);
    fflush(stdout);
  }
  printf("\n");
}

/* To change one setting, read its record, change it, and write it back. */
static void map_lu(void) {
  static WWNHGInformation hosts;
  const HGConfig group = {.hgname = "web"};
  LuMappingHGInfo mapping;
  int mode;

  CHECK(KX_CreateHG(UNIT, CTL, PORT, HOST_GROUP, &group));
  CHECK(KX_GetWWNHGInformation(UNIT, &hosts));
  hosts.ctl[CTL].port[PORT].security = 1; /* else the port knows only group 0 */
  CHECK(KX_SetWWNHGInformation(UNIT, &hosts));

  CHECK(KX_ChangeMappingMode(UNIT, 1));
  CHECK(KX_GetLuMappingList(UNIT, CTL, PORT, HOST_GROUP, &mode, &mapping));
  mapping.lu[0] = LU;
  CHECK(KX_SetLuMappingList(UNIT, CTL, PORT, HOST_GROUP, 0, &mapping));
}

static void show_result(void) {
  static ArrayAllInformation all;
  CHECK(KX_GetAllInformation(UNIT, &all));

  printf("\nHost group  LUN   LU  RAID group  Level      Size  State\n");
  for (int lun = 0; lun < QELM_HOST_LUNS; ++lun) {
    const int number = all.lumap.ctl[CTL].port[PORT].hg[HOST_GROUP].lu[lun];
    if (number < 0 || number >= QELM_MAX_LUS) continue;
    const LogicalUnit* lu = &all.lu[number];
    printf("%-10s  %3d  %3d  %10d  %5d  %5u GB  %s\n",
           all.hg.ctl[CTL].port[PORT].hg[HOST_GROUP].hgname, lun, number, lu->rgNumber,
           lu->raid_level, (unsigned)(lu->capacity / BLOCKS_PER_GB),
           lu->status == QELM_LU_NORMAL ? "normal" : "not normal");
  }
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s CONTROLLER0 CONTROLLER1\n", argv[0]);
    return EXIT_FAILURE;
  }
  register_array(argv[1], argv[2]);
  list_drives();
  create_lu();
  format_lu();
  map_lu();
  show_result();
  CHECK(KX_RaidLuExport(UNIT, "report.txt"));
  return EXIT_SUCCESS;
}
