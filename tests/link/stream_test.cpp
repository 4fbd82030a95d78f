/*
 * Tries sending, receiving and opening on real descriptors: a socket pair, a loopback TCP
 * connection and a pseudo-terminal. PairedStream gives the base class bare reads and writes, and
 * the tests play the other end through `peer`. The later tests go through Socket, RSConnection and
 * UnixRS232C, to see how a lost peer, a reply cut short or a bad name comes out as a result.
 */
#include "link/stream.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "link/connection.h"
#include "link/socket.h"
#include "link/svp_commands.h"
#include "link/unix_rs232c.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

// One end of a socket pair.
class PairedStream final : public Stream {
 public:
  // Both ends are non-blocking, so a read with nothing to fetch returns at once and cannot hold up
  // a time-out.
  bool open() override {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0) return false;
    fd_ = Descriptor{ends[0]};
    peer = Descriptor{ends[1]};
    return true;
  }
  bool deliver(std::string_view text) const {
    return ::write(peer.get(), text.data(), text.size()) > 0;
  }

  // F_DUPFD_CLOEXEC takes the lowest free descriptor from `number + 1` up. If the limit forbids
  // that it gives -1, and the comparison is false.
  bool moveAbove(int number) {
    fd_ = Descriptor{::fcntl(getFD(), F_DUPFD_CLOEXEC, number + 1)};
    return getFD() > number;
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
  // Five bytes do not fill a buffer of eight, so the receive fails at the time-out. The five are
  // used up: the next receive counts 700, not 705.
  EXPECT_FALSE(stream.receive(buffer));

  stream.setTimeOut(Stream::kNoTimeOut);
  ASSERT_TRUE(stream.deliver(std::string(700, 'x')));
  // What was written before the close can still be read. After it, with no time-out set, only the
  // end of the stream can finish the two failing receives.
  stream.peer.close();
  EXPECT_EQ(stream.receive().value().getLength(), 700);
  EXPECT_FALSE(stream.receive());
  EXPECT_FALSE(stream.receive(buffer));
}

TEST(Stream, WorksOnADescriptorBeyondTheReachOfSelect) {
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  // A process may raise its soft limit as far as the hard one without privilege.
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  PairedStream stream;
  ASSERT_TRUE(stream.open());
  if (!stream.moveAbove(2 * FD_SETSIZE)) GTEST_SKIP() << "too few descriptors are allowed";
  ASSERT_TRUE(stream.deliver("reply"));
  EXPECT_TRUE(stream.send(asBytes("request")));
  EXPECT_EQ(stream.receive().value().getLength(), 5);
}

TEST(Stream, SendingToAPeerThatHasGoneFailsWithoutASignal) {
  const TemporaryRoot root;
  const Descriptor listener{::socket(AF_INET, SOCK_STREAM, 0)};
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(listener.get(), generic, size), 0);
  ASSERT_EQ(::listen(listener.get(), 1), 0);
  // The bind left the port at 0, so the kernel chose one, and this call reads it back.
  ASSERT_EQ(::getsockname(listener.get(), generic, &size), 0);

  Socket socket{"127.0.0.1", ntohs(address.sin_port)};
  ASSERT_TRUE(socket.open());
  ASSERT_TRUE(Descriptor{::accept(listener.get(), nullptr, nullptr)}.close());

  const auto handler = std::signal(SIGPIPE, SIG_DFL);  // a signal would end the test
  while (socket.send(asBytes("x"))) std::this_thread::yield();
  // Sends can succeed until the peer's reset arrives, hence the loop before this. Once one has
  // failed, the next must fail too.
  EXPECT_FALSE(socket.send(asBytes("x")));
  std::signal(SIGPIPE, handler);
  // The number is in hexadecimal: 20 is 32, which is EPIPE on Linux.
  EXPECT_THAT(contentOf("log/svplog"), testing::HasSubstr("error: write: errno = 20\n"));
}

TEST(Stream, ASerialLinkReplyThatBreaksOffIsNoConnection) {
  const TemporaryRoot root;
  Descriptor master{::posix_openpt(O_RDWR | O_NOCTTY)};
  ASSERT_TRUE(master && ::grantpt(master.get()) == 0 && ::unlockpt(master.get()) == 0);
  RSConnection connection{::ptsname(master.get())};
  // The thread uses `master` by reference. Being declared after it, the jthread is joined before
  // `master` is destroyed.
  const std::jthread processor{[&] {
    std::array<char, 8> request{};
    EXPECT_GT(::read(master.get(), request.data(), request.size()), 0);
    // Three bytes are one short of the four that open a message, and then the line closes.
    EXPECT_EQ(::write(master.get(), request.data(), 3), 3);
    master.close();
  }};
  SVPTestUnitReady command;
  EXPECT_EQ(connection.start(command), kCannotConnect);
}

TEST(Stream, WhatCannotBeOpenedStaysClosed) {
  // The last part is read as decimal 10, where the classic inet_aton would take 010 for octal 8.
  EXPECT_EQ(Socket::nameToAddress("10.0.0.010"), 0x0A00000AU);
  EXPECT_FALSE(Socket::nameToAddress("-host"));
  EXPECT_FALSE(Socket::nameToAddress(""));

  // /dev/null can be opened but is no terminal, so the open must fail and keep no descriptor.
  UnixRS232C noTerminal{"/dev/null"};
  EXPECT_FALSE(noTerminal.open());
  EXPECT_EQ(noTerminal.getFD(), -1);
}

}  // namespace
}  // namespace qelm::test
