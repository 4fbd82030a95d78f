#include "link/stream.h"

#include <sys/socket.h>

#include <gtest/gtest.h>

#include "link/socket.h"
#include "link/unix_rs232c.h"

namespace qelm::test {
namespace {

// One end of a socket pair.
class PairedStream final : public Stream {
 public:
  bool open() override {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return false;
    fd_ = Descriptor{ends[0]};
    peer = Descriptor{ends[1]};
    return true;
  }
  bool deliver(std::string_view text) const {
    return ::write(peer.get(), text.data(), text.size()) > 0;
  }

  Descriptor peer;

 private:
  ssize_t write0(ByteSpan data) override { return ::write(getFD(), data.data(), data.size()); }
  ssize_t read0(std::span<uint8_t> buffer) override {
    return ::read(getFD(), buffer.data(), buffer.size());
  }
};

TEST(Stream, AReceiveEndsWithTheTimeOutOrThePeer) {
  PairedStream stream;
  ASSERT_TRUE(stream.open());
  stream.setTimeOut(1);
  std::array<uint8_t, 8> buffer{};
  ASSERT_TRUE(stream.deliver("12345"));
  EXPECT_FALSE(stream.receive(buffer));

  stream.setTimeOut(Stream::kNoTimeOut);
  ASSERT_TRUE(stream.deliver(std::string(700, 'x')));
  stream.peer.close();
  EXPECT_EQ(stream.receive().value().getLength(), 700);
  EXPECT_FALSE(stream.receive());
  EXPECT_FALSE(stream.receive(buffer));
}

TEST(Stream, WhatCannotBeOpenedStaysClosed) {
  EXPECT_EQ(Socket::nameToAddress("10.0.0.010"), 0x0A00000AU);
  EXPECT_FALSE(Socket::nameToAddress("-host"));
  EXPECT_FALSE(Socket::nameToAddress(""));

  UnixRS232C noTerminal{"/dev/null"};
  EXPECT_FALSE(noTerminal.open());
  EXPECT_EQ(noTerminal.getFD(), -1);
}

}  // namespace
}  // namespace qelm::test
