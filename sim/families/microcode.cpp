/*
 * Collects the numbered blocks of a download and, on a restart request, reboots the array or
 * replaces one controller's microcode. A replacement blanks that controller's revision in Identity
 * and keeps the one to show next in revision_. Reads of page 0x33 count pollsLeft_ down, and at 0
 * returnToService() writes the revision back.
 */
#include "sim/families/microcode.h"

#include <utility>

#include "sim/families/identity.h"

namespace sim {
namespace {

constexpr size_t kAffixLength = 32;

}  // namespace

Microcode::Microcode(Array& array) : array_(array) {
  array.onCommand(Op::WriteBuffer, [this](const Command& command) {
    if (command.cdb.u8(1) != 5) return invalidFieldInCommand();
    switch (command.cdb.u8(9)) {
      case 0x00: return takeBlock(command.data);
      case 0x40: return restart(command.data);
      default: return invalidFieldInCommand();
    }
  });
  // Called for its effect: Identity's constructor adds page 0x33, which the next line looks up.
  array.family<Identity>();
  array.page(0x33).onRead([this](const Command&, Image&) {
    if (pollsLeft_ > 0 && --pollsLeft_ == 0) returnToService();
  });
}

Image Microcode::received(FileType type) const {
  Image data;
  for (const Image& block : blocks_) {
    if (std::cmp_equal(block.u32(0), int{type})) data.append(block.slice(kAffixLength));
  }
  return data;
}

// Blocks come in order; one that comes again takes the download back to that point.
Status Microcode::takeBlock(const Image& block) {
  const size_t number = block.u32(4);
  const bool expected = number == 0 || (number <= blocks_.size() && number < announced_);
  if (!expected || block.size() > maxBlockLength || block.size() != kAffixLength + block.u32(12)) {
    return invalidFieldInData();
  }
  if (number == 0) announced_ = block.u32(8) + size_t{1};
  // Only ever shrinks the list: when block 2 comes again after blocks 0 to 4, blocks 3 and 4 must
  // follow again too.
  blocks_.resize(number);
  blocks_.push_back(block);
  return {};
}

Status Microcode::restart(const Image& request) {
  const int controller = request.u8(0) & 0x7F;
  if (request.size() != 16 || controller >= array_.profile().controllers()) {
    return invalidFieldInData();
  }
  if (request.bit(0, 7)) {
    array_.reboot();
    array_.inject({.times = rebootPolls, .hangUpAt = 0});
    return {};
  }

  // There is room for one replacement; unless the pending one ends here, its revision is lost and
  // stays blank.
  if (pollsLeft_ > 0) returnToService();
  controller_ = controller;
  revision_ = std::exchange(array_.family<Identity>().revision.at(controller), "");
  // Without a complete download the old revision comes back.
  if (complete()) revision_ = received(Management).text(16, 6);
  pollsLeft_ = replacePolls;
  if (pollsLeft_ == 0) returnToService();
  return {};
}

void Microcode::returnToService() {
  array_.family<Identity>().revision.at(controller_) = revision_;
}

}  // namespace sim
