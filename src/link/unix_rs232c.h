// A serial line: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
#pragma once

#include <string>

#include "link/stream.h"

namespace qelm {

class UnixRS232C final : public Stream {
 public:
  explicit UnixRS232C(std::string path) : path_(std::move(path)) {}

  bool open() override;
  void discardInput() override;

 private:
  ssize_t write0(ByteSpan data) override;
  ssize_t read0(std::span<uint8_t> buffer) override;

  std::string path_;
};

}  // namespace qelm
