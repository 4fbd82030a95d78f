/*
 * Builds, reads and writes the body of one page. A read copies the stored image, lets the
 * renderers draw on the copy and adds the check sum last. A write has its sum checked first and
 * then goes through the writers in the order they were added, or replaces the image if there are
 * none. Guards are asked only in admitRead, so a caller has to call that before read.
 */
#include "sim/page.h"

namespace sim {
namespace {

Image blankBody(PageKey key, size_t size) {
  constexpr int kSavable = 0x80;  // a flag that the host must not send back
  const bool isSubPage = key > 0xFF;
  Image body(size);
  body.put8(0, kSavable | (isSubPage ? key >> 8 : key));
  if (hasLongHeader(key)) {
    // The length leaves out the code and the length field itself, hence 3 here and 2 for the short
    // header.
    body.put16(1, static_cast<int64_t>(size) - 3);
  } else {
    body.put8(1, static_cast<int64_t>(size) - 2);
  }
  if (isSubPage) body.put8(3, key);
  if (isSplit(key)) body.put32(4, static_cast<int64_t>(size) - 8);
  return body;
}

constexpr size_t kFlags = 7;
constexpr int kSumPresentBit = 5;

// Combines a plain sum of the 16-bit words with a rolling value that depends on their order. Words
// 0001 0002 give 3 ^ 1 = 2, while 0002 0001 give 3 ^ 4 = 7.
int sumUpTo(const Image& body, size_t end) {
  int total = 0;
  int rolling = 0;
  for (size_t at = kFlags + 1; at < end; at += 2) {
    total = (total + body.u16(at)) % 0x10000;
    rolling = 0xFFFF - ((2 * rolling) % 0x10000 ^ body.u16(at));
  }
  return total ^ rolling;
}

}  // namespace

bool hasLongHeader(PageKey key) {
  return key > 0xFF || key == 0x33 || key == 0x38 || key == 0x3A || key == 0x3D;
}

Page::Page(PageKey key, size_t size, Scope scope)
    : scope_(scope), images_(scope == Scope::Shared ? 1 : 2, blankBody(key, size)) {}

Page& Page::guardRead(Guard guard) {
  guards_.push_back(std::move(guard));
  return *this;
}

Page& Page::onRead(Renderer renderer) {
  renderers_.push_back(std::move(renderer));
  return *this;
}

Page& Page::onWrite(Writer writer) {
  writers_.push_back(std::move(writer));
  return *this;
}

Page& Page::readOnly() {
  // A writer that refuses also keeps any writer added after it from running.
  return onWrite([](const Command&, const Image&) { return invalidFieldInData(); });
}

Page& Page::summedAt(size_t offset) {
  sumOffset_ = offset;
  return *this;
}

Status Page::admitRead(const Command& command) const {
  for (const Guard& guard : guards_) {
    if (Status status = guard(command); status.failed()) return status;
  }
  return {};
}

Image Page::read(const Command& command) {
  Image body = image(command.controller);
  for (const Renderer& render : renderers_) render(command, body);
  if (sumOffset_) {
    // The flag lies in byte 7, before the summed bytes, so setting it does not affect the sum.
    body.putBit(kFlags, kSumPresentBit, true);
    body.put16(*sumOffset_, sumUpTo(body, *sumOffset_));
  }
  return body;
}

Status Page::write(const Command& command, const Image& body) {
  if (sumOffset_ &&
      (!body.bit(kFlags, kSumPresentBit) || body.u16(*sumOffset_) != sumUpTo(body, *sumOffset_))) {
    return invalidFieldInData();
  }
  if (writers_.empty()) image(command.controller) = body;
  for (const Writer& apply : writers_) {
    // What earlier writers have stored is not undone when a later one refuses.
    if (Status status = apply(command, body); status.failed()) return status;
  }
  return {};
}

}  // namespace sim
