/* Reads all information of a unit, and prints the most memory that the process has held, in KiB. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <qelm/all_information.h>
#include <qelm/results.h>

int main(int argc, char** argv) {
  static ArrayAllInformation information;
  if (argc != 2 || KX_GetAllInformation(argv[1], &information) != QELM_OK) return EXIT_FAILURE;

  /* getrusage() would also count what the parent held when it started this program. */
  static const char key[] = "VmHWM:";
  char line[256];
  FILE* status = fopen("/proc/self/status", "r");
  if (!status) return EXIT_FAILURE;
  while (fgets(line, sizeof line, status)) {
    if (strncmp(line, key, strlen(key)) == 0) fputs(line + strlen(key), stdout);
  }
  fclose(status);
  return EXIT_SUCCESS;
}
