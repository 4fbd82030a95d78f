#include "link/unix_rs232c.h"

#include <fcntl.h>
#include <termios.h>

namespace qelm {
namespace {

bool setRawLine(int fd) {
  termios line{};
  if (::tcgetattr(fd, &line) != 0) return false;
  line.c_iflag &=
      ~tcflag_t{BRKINT | PARMRK | INPCK | ISTRIP | INLCR | ICRNL | IUCLC | IXANY | IXON | IXOFF};
  line.c_iflag |= IGNBRK;
  line.c_oflag &= ~tcflag_t{OPOST};
  line.c_cflag &= ~tcflag_t{CSIZE | CSTOPB | PARENB | PARODD};
  line.c_cflag |= CS8 | CREAD | HUPCL | CLOCAL;
  line.c_lflag = 0;
  line.c_cc[VMIN] = 1;
  line.c_cc[VTIME] = 1;
  return ::cfsetispeed(&line, B9600) == 0 && ::cfsetospeed(&line, B9600) == 0 &&
         resumed([&] { return ::tcsetattr(fd, TCSANOW, &line); }) == 0;
}

}  // namespace

bool UnixRS232C::open() {
  fd_ = Descriptor{
      resumed([&] { return ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); })};
  if (fd_ && setRawLine(fd_.get())) return true;
  close();
  return false;
}

// The line keeps its input while it is closed, as long as anybody else holds the device open.
void UnixRS232C::discardInput() { ::tcflush(fd_.get(), TCIFLUSH); }

ssize_t UnixRS232C::write0(ByteSpan data) { return ::write(fd_.get(), data.data(), data.size()); }

ssize_t UnixRS232C::read0(std::span<uint8_t> buffer) {
  return ::read(fd_.get(), buffer.data(), buffer.size());
}

}  // namespace qelm
