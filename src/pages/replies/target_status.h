// The reply to a target-status request. Offsets count from the message's code.
#pragma once

#include "pages/field.h"

namespace qelm {

class ParamTarget : public ParamFormat {
 public:
  static constexpr int kAny = -1;

  using ParamFormat::ParamFormat;

  // clang-format off
  RO(getLength,        u16(2))
  RO(getRevision,      text(4, 7))
  RO(getPortStatus,    flags(10))  // by port: it is present
  RO(getTargetStatus,  flags(11))  // by port: it answers for several target IDs
  // clang-format on

  int getSize() const override { return getLength() + 4; }

  // The reply's layout: 0 with one port, 1 with four, -1 for an unknown one.
  int getKXType() const;

  // Of an array with one port.
  int getSCSIInterface() const { return getBody().get(4); }
  int getTargetID() const { return getBody().get(5); }
  int getLUN(int entry) const { return getBody().get(8 + entry); }
  bool getTargetIDStatus(int id) const { return getIDStatus(0, id); }

  // Of one port; the first two give 0 for a port that is not present.
  int getSCSIInterface(int port) const { return getPortStatus(port) ? portBlock(port)[0] : 0; }
  int getTargetID(int port) const { return getPortStatus(port) ? portBlock(port)[1] : 0; }
  bool getIDStatus(int port, int id) const { return isIdSet(idTable(port), id); }
  int getLUN(int port, int entry) const { return idTable(port).get(2 + entry); }

  // The target ID of an entry, or -1. kAny for the entry, or for both, finds the first above 0.
  int getTargetID(int port, int entry) const;

 private:
  // A port's interface and target ID, then its ID table: a bit per ID, and sixteen entries.
  Bytes portBlock(int port) const { return getBody().getRange(12 + 20 * port); }
  Bytes idTable(int port) const { return portBlock(port).getRange(2); }

  static bool isIdSet(Bytes table, int id);
  static int getTargetID00(Bytes table, int entry);
  int getTargetID0(int port, int entry) const;
};

}  // namespace qelm
