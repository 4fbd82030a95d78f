// Tables that hold a page layout's accessors against literal offsets and bytes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/text.h"
#include "pages/param.h"
#include "sim/image.h"

namespace qelm::test {

using Answer = std::variant<int64_t, std::string>;

struct Call {
  const char* text;
  Answer (*run)(const PageView&);
};

// clang-format off
#define CALL(Layout, call) \
  Call{#Layout "::" #call, [](const PageView& page) -> Answer { return Layout{page}.call; }}
// clang-format on

// Bytes are given in hexadecimal.
struct Read {
  Call call;
  int offset;
  std::string stored;
  Answer value;
  Revision micro = "0559";
};

struct Write {
  Call call;
  int offset;
  std::string before;  // filled up with zeros to the length of `after`
  std::string after;
  Revision micro = "0559";
  Answer result = 0;
};

// The other bytes hold a pattern, so that an access which is too wide shows.
inline OwnedBytes bodyWith(int offset, std::string_view bytes, int size = 540688) {
  OwnedBytes body{size};
  std::ranges::fill(body, uint8_t{0x96});
  body.fillBytes(offset, sim::Image::fromHex(bytes));
  return body;
}

inline void expectReads(std::initializer_list<Read> reads) {
  for (const auto& [call, offset, stored, value, micro] : reads) {
    EXPECT_EQ(call.run({bodyWith(offset, stored), micro}), value) << call.text;
  }
}

inline void expectWrites(std::initializer_list<Write> writes) {
  for (const auto& [call, offset, before, after, micro, result] : writes) {
    const OwnedBytes body =
        bodyWith(offset, std::string(2 * sim::Image::fromHex(after).size(), '0'));
    body.fillBytes(offset, sim::Image::fromHex(before));
    EXPECT_EQ(call.run({body, micro}), result) << call.text;
    EXPECT_TRUE(std::ranges::equal(body, bodyWith(offset, after)))
        << call.text << " left " << hexText(body.getRange(offset, 8));
  }
}

}  // namespace qelm::test
