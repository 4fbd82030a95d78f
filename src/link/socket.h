// A TCP client over IPv4.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/stream.h"

namespace qelm {

class Socket final : public Stream {
 public:
  // The host, a name or a dotted address, is looked up by the first open().
  Socket(std::string host, uint16_t port) : host_(std::move(host)), port_(port) {}

  bool open() override;

  static std::optional<uint32_t> nameToAddress(const std::string& name);

 private:
  ssize_t write0(ByteSpan data) override;
  ssize_t read0(std::span<uint8_t> buffer) override;

  bool connectTo(uint32_t address);

  std::string host_;
  uint16_t port_;
  std::optional<uint32_t> address_;
};

}  // namespace qelm
