/* Registers a DUAL KX440, tests both controllers and shows each one's warning page. */
#include <stdio.h>
#include <stdlib.h>

#include <qelm/qelm.h>

#define UNIT "demo"
#define WARNING_PAGE 0x39
#define PAGE_FILE "warnings.page"

static void check(const char* what, KXResult result) {
  if (result == QELM_OK) return;
  fprintf(stderr, "%s failed with 0x%X\n", what, (unsigned)result);
  exit(EXIT_FAILURE);
}

static void print_page_file(void) {
  FILE* page = fopen(PAGE_FILE, "rb");
  if (!page) check("reading " PAGE_FILE, QELM_E_CANNOT_OPEN);
  for (int byte; (byte = fgetc(page)) != EOF;) printf(" %02X", byte);
  printf("\n");
  fclose(page);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s CONTROLLER0 CONTROLLER1\n", argv[0]);
    return EXIT_FAILURE;
  }

  UnitParam unit = {.unit_name = UNIT,
                    .connect_type = QELM_CONNECT_LAN,
                    .kx_type = QELM_KX440,
                    .unit_conf = QELM_DUAL};
  snprintf(unit.ctl0, sizeof unit.ctl0, "%s", argv[1]);
  snprintf(unit.ctl1, sizeof unit.ctl1, "%s", argv[2]);
  check("KX_UnitAdd", KX_UnitAdd(&unit));

  for (int ctl = 0; ctl < 2; ++ctl) {
    check("KX_TestUnitReady", KX_TestUnitReady(UNIT, ctl));
    check("KX_ModeSense", KX_ModeSense(UNIT, WARNING_PAGE, 0, ctl, PAGE_FILE));
    printf("controller %d is ready; its warning page:\n", ctl);
    print_page_file();
  }
  return EXIT_SUCCESS;
}
