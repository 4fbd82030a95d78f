#include "support/microcode_disks.h"

#include "core/text.h"
#include "support/temporary_root.h"

namespace qelm::test {

namespace fs = std::filesystem;

void putDisk(const std::string& number, const std::string& next, const Files& files,
             const std::string& startFile) {
  const fs::path disk = "d" + number;
  fs::remove_all(disk);
  fs::create_directory(disk);
  std::string start = number + "..";
  for (const auto& [name, content] : files) {
    putFile(disk / name, content);
    start += name + std::string(12 - name.size(), '\0') + std::string(24, 'x');
  }
  putFile(disk / startFile, start);
  putFile(disk / "END.DAT", next);
}

void putDisksFor(const sim::Profile& profile) {
  const std::string startFile = formatText("START%d.DAT", 110 * (profile.model() + 1));
  putDisk("01", "02", {{"MAINPRG.DAT", "main"}, {"OVLIDX.DAT", std::string(600, 'i')}}, startFile);

  Files last{{"PRGMAG.DAT", std::string(16, ' ') + profile.revision},
             {"MAINPRG.DAT", "program"},
             {"FM1PRG.DAT", "flash"},
             {"FM1MAIN.DAT", "flash"}};
  for (int n = 0; n <= 10; ++n) last.emplace_back(formatText("OVLPG%02d.DAT", n), "overlay");
  putDisk("02", "00", last, startFile);
}

}  // namespace qelm::test
