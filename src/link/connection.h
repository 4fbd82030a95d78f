// The link to one controller. Every command gets a connection of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/log.h"
#include "core/result.h"
#include "link/link_target.h"
#include "link/stream.h"
#include "link/svp_operation.h"

namespace qelm {

class ConnectType {
 public:
  // Null for a kind of link for which no connection is made.
  static std::unique_ptr<ConnectType> getConnection(const LinkTarget& target, int ctl);

  virtual ~ConnectType() = default;

  // Opens the link, runs the operation's whole dialogue and closes the link. Success means that
  // the dialogue was complete; how the command itself ended is for the operation to tell.
  Result start(SVPOperation& operation);

  const std::string& getSpecString() const { return address_; }
  virtual const char* getConnectString() const = 0;
  virtual int getTimeOut() const = 0;  // seconds
  virtual int getMaxTransferLength() const = 0;

 protected:
  ConnectType(std::unique_ptr<Stream> stream, std::string address)
      : stream_(std::move(stream)), address_(std::move(address)) {}

  virtual Result open();
  virtual void close() { stream_->close(); }  // a failed close changes no result

  // One line of "svplog".
  void logTrace(std::string_view tag, ByteSpan data = {});

  std::unique_ptr<Stream> stream_;

 private:
  Result converse(SVPOperation& operation);
  std::optional<SVPProtocol> svpReceive();
  void logMessage(std::string_view tag, const SVPProtocol& message, bool secret);
  void finish();

  std::string address_;
  Log log_{kConnectionLog};
};

class SocketConnection final : public ConnectType {
 public:
  SocketConnection(const std::string& host, uint16_t port);

  const char* getConnectString() const override { return "LAN"; }
  int getTimeOut() const override { return 60; }
  int getMaxTransferLength() const override { return 65532; }
};

// On a serial line each dialogue is framed by requests to open and to close the link.
class RSConnection final : public ConnectType {
 public:
  explicit RSConnection(const std::string& device);

  const char* getConnectString() const override { return "RS232C"; }
  int getTimeOut() const override { return 90; }
  int getMaxTransferLength() const override { return 256; }

 private:
  enum class LinkRequest : uint8_t { Open = 1, Close = 2 };

  Result open() override;
  void close() override;

  Result svpRsRequest(LinkRequest request);
  Result svpRsRequest0(LinkRequest request);
};

}  // namespace qelm
