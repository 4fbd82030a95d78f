/*
 * Answers diagnostic requests for recorded traces and dumps, one piece at a time, with the length
 * and number of the piece taken from the request.
 */
#include "sim/families/traces.h"

namespace sim {
namespace {

Image piece(int pageCode, const Image& whole, size_t length, size_t number) {
  Image page(16);
  page.append(whole.slice(number * length, length));
  page.put8(0, pageCode);
  page.put16(2, std::ssize(page) - 4);
  // Tells the host that more follows. With 40 bytes in pieces of 16, piece 2 carries the last 8
  // and has the bit off, since 3 * 16 is not below 40.
  page.putBit(14, 7, (number + 1) * length < whole.size());
  return page;
}

}  // namespace

Traces::Traces(Array& array) {
  array.onDiagnostic(0xF8, [this](const Command& command) {
    const Image& request = command.data;
    const Key key{request.bit(11, 7), request.u8(4), request.u8(5)};
    return piece(0xF8, trace[key], request.u16(6), request.u16(8));
  });
  if (array.profile().model() == KX440) return;
  array.onDiagnostic(0xF6, [this](const Command& command) {
    const Image& request = command.data;
    return piece(0xF6, dump.at(request.bit(9, 7)), request.u16(4), request.u16(6));
  });
}

}  // namespace sim
