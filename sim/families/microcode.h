// WRITE BUFFER: taking microcode, putting it into service, and rebooting.
#pragma once

#include <string>
#include <vector>

#include "sim/array.h"

namespace sim {

// The time that a restart takes is counted in polls, not in seconds.
class Microcode {
 public:
  enum FileType { Management, MainProgram, Overlay, FlashProgram };

  explicit Microcode(Array& array);

  // Whether every block that block 0 announced has arrived, and the data of one file type.
  bool complete() const { return !blocks_.empty() && blocks_.size() == announced_; }
  Image received(FileType type) const;

  size_t maxBlockLength = 30032;  // with the affix; a serial line allows 1932
  int replacePolls = 0;           // so many status pages show no revision for a replaced controller
  int rebootPolls = 0;            // so many connections are dropped after a reboot

 private:
  Status takeBlock(const Image& block);
  Status restart(const Image& request);
  void returnToService();

  Array& array_;
  std::vector<Image> blocks_;
  size_t announced_ = 0;

  // The replacement in progress.
  int controller_ = 0;
  int pollsLeft_ = 0;
  std::string revision_;
};

}  // namespace sim
