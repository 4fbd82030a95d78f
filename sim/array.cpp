/*
 * Answers SCSI commands as a simulated storage array. execute() picks a handler by opcode, or by
 * page for diagnostics, and turns an std::out_of_range from it into an error reply. Mode pages are
 * read and written behind a header that is added or stripped here. A split page travels in pieces,
 * which must start at piece 0 and follow in order, because splitRead_ and splitWrite_ carry its
 * data from one command to the next. Faults can be set to strike chosen commands, and logs of
 * commands and writes can be queried.
 */
#include "sim/array.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace sim {
namespace {

constexpr size_t kSenseLength = 64;
constexpr size_t kPieceLength = 0x8000;

// Opcodes below 0x20 are six-byte commands, with a 4-byte mode header; the longer form has 8. The
// 8-byte block descriptor makes that 12 or 16.
size_t headerLength(const Command& command) { return command.cdb.u8(0) < 0x20 ? 12 : 16; }

Image withModeHeader(const Image& body, size_t length) {
  Image data(length);
  data.append(body);
  // The length field does not count itself: a body of 24 bytes gives 36 in all and 35 here, or 40
  // and 38 in the long form.
  if (length == 12) {
    data.put8(0, std::ssize(data) - 1);
  } else {
    data.put16(0, std::ssize(data) - 2);
  }
  data.put8(length - 9, 8);  // one block descriptor
  data.put16(length - 2, 512);
  return data;
}

PageKey keyOf(const Image& body) {
  const int code = body.u8(0) & 0x3F;
  // Code 0x3E covers several pages, told apart by byte 3: a 1 there gives the key 0x3E01.
  return code == 0x3E ? code << 8 | body.u8(3) : code;
}

// The earliest stage at which it can be known whether the fault is meant for the command.
Array::Stage stageOf(const Fault& fault, const Command& command) {
  const bool pageComesWithData = command.op == Op::ModeSelect || command.op == Op::Diagnostic;
  if (fault.afterData || (fault.page && pageComesWithData)) return Array::Stage::Data;
  return fault.op || fault.page ? Array::Stage::Cdb : Array::Stage::Connected;
}

}  // namespace

Status check(int key, int code) {
  Image sense(kSenseLength);
  sense.put8(0, 0x70);
  sense.put8(2, key);
  // The additional length leaves out the first 8 bytes, so it is 56.
  sense.put8(7, kSenseLength - 8);
  sense.put16(12, code);
  return {.scsi = 0x02, .sense = sense};
}

Array::Array(Profile profile) : profile_(std::move(profile)) {
  // The handlers below capture this, so they work only while the array stays at its address.
  const auto good = [](const Command&) { return Reply{}; };
  onCommand(Op::TestUnitReady, good);
  onCommand(Op::SynchronizeCache, good);
  onCommand(Op::RequestSense, [this](const Command& command) { return requestSense(command); });
  onCommand(Op::ModeSense, [this](const Command& command) { return modeSense(command); });
  onCommand(Op::ModeSelect, [this](const Command& command) { return modeSelect(command); });
  installFamilies(*this);
}

Page& Array::addPage(PageKey key, size_t size, Page::Scope scope) {
  // A key that is already present keeps its page, and the new size and scope are ignored.
  return pages_.try_emplace(key, key, size, scope).first->second;
}

void Array::reboot() {
  for (const auto& action : rebootActions_) action();
}

std::vector<Command> Array::commands(Op op) const {
  std::vector<Command> found;
  std::ranges::copy_if(commands_, std::back_inserter(found),
                       [&](const Command& command) { return command.op == op; });
  return found;
}

const PageWrite& Array::lastWrite(PageKey key) const {
  // The search runs backwards to find the latest write. The reference returned points into the
  // log, so clearLog() ends it.
  const auto write = std::ranges::find(writes_.rbegin(), writes_.rend(), key, &PageWrite::page);
  if (write == writes_.rend()) throw std::out_of_range{"the page was not written"};
  return *write;
}

size_t Array::changesSent() const {
  // Commands are counted, not their outcomes, so a page written in three pieces counts as three.
  return commands(Op::ModeSelect).size() + commands(Op::FormatUnit).size() +
         commands(Op::WriteBuffer).size();
}

void Array::clearLog() {
  commands_.clear();
  writes_.clear();
  dialogueLengths_.clear();
}

std::optional<Fault> Array::takeFault(const Command& command, Stage stage) {
  for (Fault& fault : faults_) {
    // A criterion that is not set falls back to the command's own value and so matches. With skip
    // 2 and times 1, two matching commands pass and the third gets the fault.
    const bool matches = fault.times > 0 && stageOf(fault, command) == stage &&
                         fault.op.value_or(command.op) == command.op &&
                         fault.page.value_or(command.page) == command.page &&
                         fault.controller.value_or(command.controller) == command.controller;
    if (!matches) continue;
    if (fault.skip > 0) {
      --fault.skip;
      continue;
    }
    --fault.times;
    return fault;
  }
  return std::nullopt;
}

PageKey Array::pageWrittenBy(const Command& command) const {
  // Only piece 0 carries the header and the page code, so later pieces look in what has been
  // gathered. Four bytes are enough for keyOf(); with fewer the key is 0.
  const Image body =
      (command.piece == 0 ? command.data : splitWrite_).slice(headerLength(command), 4);
  return body.size() == 4 ? keyOf(body) : 0;
}

Reply Array::execute(const Command& command) {
  const auto run = [&](const auto& handlers, auto key) -> Reply {
    const auto handler = handlers.find(key);
    return handler == handlers.end() ? invalidFieldInCommand() : handler->second(command);
  };
  try {
    if (command.op == Op::Diagnostic) return run(diagnostics_, command.page);
    return run(handlers_, command.op);
  } catch (const std::out_of_range&) {  // the data is too short, or names what does not exist
    return invalidFieldInData();
  }
}

Reply Array::requestSense(const Command& command) {
  // Held sense is given out once: the exchange leaves an empty image for the next request.
  Image sense = std::exchange(heldSense_[command.controller], {});
  sense.resize(kSenseLength);
  return sense;
}

Reply Array::modeSense(const Command& command) {
  const size_t header = headerLength(command);
  if (!serves(command.page) || hasLongHeader(command.page) != (header == 16)) {
    return invalidFieldInCommand();
  }
  if (Status status = page(command.page).admitRead(command); status.failed()) return status;
  // Later pieces come from the copy saved at piece 0, so the page cannot change halfway through a
  // read. Piece 2 starts at 0x10000.
  if (command.piece > 0) return splitRead_.slice(command.piece * kPieceLength, kPieceLength);

  const Image data = withModeHeader(page(command.page).read(command), header);
  if (isSplit(command.page)) splitRead_ = data;
  return data.slice(0, header == 12 ? command.cdb.u8(4) : command.cdb.u16(7));
}

// A split page takes effect with its last piece.
Status Array::modeSelect(const Command& command) {
  const size_t header = headerLength(command);
  if (!serves(command.page)) return invalidFieldInCommand();
  if (isSplit(command.page)) {
    if (splitWrite_.size() < command.piece * kPieceLength) return invalidFieldInCommand();
    // Cutting back to where this piece starts lets a repeated piece replace its first copy, and
    // piece 0 begin afresh.
    splitWrite_.resize(command.piece * kPieceLength);
    splitWrite_.append(command.data);
    // The page's length field leaves out its first 8 bytes. With a header of 16 and a length of
    // 70000, 70024 bytes are needed, so two full pieces just report success and the third goes on.
    if (splitWrite_.size() < header + 8 + splitWrite_.u32(header + 4)) return {};
  }
  const Image body = (isSplit(command.page) ? splitWrite_ : command.data).slice(header);
  // The write is logged before the page judges it, so refused writes are in the log too.
  writes_.push_back({command.controller, command.lun, command.page, body});
  return page(command.page).write(command, body);
}

}  // namespace sim
