// What the link needs to know of the layers above it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <qelm/registry.h>

#include "core/revision.h"
#include "pages/replies/sense.h"

namespace qelm {

inline constexpr int kControllers = 2;

constexpr bool isController(int ctl) { return ctl >= 0 && ctl < kControllers; }

// The kind of link; its value is also the initiator identifier of every command.
enum class InitiatorId : uint8_t {
  RS232C = QELM_CONNECT_RS232C,
  LAN = QELM_CONNECT_LAN,
  None = QELM_CONNECT_SCSI,
};

// The array at the other end.
class LinkTarget {
 public:
  virtual InitiatorId getConnectType() const = 0;
  virtual std::string_view getHostName(int ctl) const = 0;  // or the serial device
  virtual uint16_t getPort() const = 0;
  virtual bool isValidController(int ctl) const = 0;
  virtual int getCurrentController() const = 0;
  virtual Model getKXType() const = 0;
  virtual const Revision& getMicro() const = 0;  // of the current controller

 protected:
  ~LinkTarget() = default;
};

// Whoever wants the sense data when the array answers CHECK CONDITION.
class SenseReceiver {
 public:
  virtual void setReqSense(std::optional<ParamReqSense> sense) = 0;

 protected:
  ~SenseReceiver() = default;
};

}  // namespace qelm
