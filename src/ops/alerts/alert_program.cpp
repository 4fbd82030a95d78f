// The file has three lines: `on_off`, `exec_mode` and the command.
#include "ops/alerts/alert_program.h"

#include <cstdlib>

#include "core/file_parser.h"
#include "core/installation.h"
#include "core/numbers.h"
#include "core/text.h"

namespace qelm {
namespace {

constexpr std::string_view kProgramFile = "Execap.cfg";

// One more than the record's field, so that a command that does not fit shows as such.
constexpr size_t kLineSize = QELM_PROGRAM_NAME_SIZE + 1;

bool isValid(const ExProgramInfo& program) {
  const std::string_view command = textOf(program.program_name);
  return fitsField(program.on_off, 1) && fitsField(program.exec_mode, 1) &&
         isTerminated(program.program_name) && !(program.on_off == 1 && command.empty()) &&
         !command.starts_with('#') && checkNGChar(command, "\n");
}

Outcome<ExProgramInfo> parse(FileParser& parser) {
  ExProgramInfo program{};
  std::string line;
  for (int32_t* flag : {&program.on_off, &program.exec_mode}) {
    if (!parser.readLine(line, kLineSize)) return kInvalidFile;
    *flag = parseNumberLine(line).value_or(-1);
  }
  if (parser.readLine(line, kLineSize)) line.copy(program.program_name, QELM_PROGRAM_NAME_SIZE);
  if (!isValid(program)) return kInvalidFile;
  return program;
}

}  // namespace

Outcome<ExProgramInfo> readAlertProgram() {
  const auto path = createFullName(kProgramFile);
  if (!path) return path.error();
  auto parser = FileParser::createFileParser(*path);
  if (!parser) return parser.error();
  const auto program = parse(*parser);
  return parser->readError() ? kCannotOpen : program;
}

Result writeAlertProgram(const ExProgramInfo& program) {
  if (!isValid(program)) return kInvalidArgument;
  const auto path = createFullName(kProgramFile);
  if (!path) return path.error();
  return replaceFile(
      *path, formatText("%d\n%d\n%s\n", program.on_off, program.exec_mode, program.program_name));
}

Result executeAlertProgram(const ExProgramInfo& program) {
  if (!isTerminated(program.program_name)) return kInvalidArgument;
  if (program.program_name[0] == '\0') return kProgramNotRun;
  // The administrator's command line is meant for the shell, and nothing else is joined to it.
  const std::string command = formatText("%s &", program.program_name);
  return std::system(command.c_str()) == 0 ? kSuccess : kProgramNotRun;
}

}  // namespace qelm
