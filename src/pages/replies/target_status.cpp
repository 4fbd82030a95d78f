#include "pages/replies/target_status.h"

namespace qelm {
namespace {

constexpr int kBriefLength = 2;
constexpr int kOnePortLength = 20;
constexpr int kFourPortLength = 88;
constexpr int kOnePortIdTable = 6;
constexpr int kPorts = 4;
constexpr int kIds = 16;

}  // namespace

int ParamTarget::getKXType() const {
  if (getLength() == kBriefLength || getLength() == kOnePortLength) return 0;
  return getLength() == kFourPortLength ? 1 : -1;
}

bool ParamTarget::isIdSet(Bytes table, int id) {
  return id < kIds && testBit(static_cast<uint32_t>(table.getShort(0)), id);
}

int ParamTarget::getTargetID00(Bytes table, int entry) {
  const int id = table.get(2 + entry);
  return isIdSet(table, id) ? id : -1;
}

int ParamTarget::getTargetID0(int port, int entry) const {
  if (getLength() < kOnePortLength) return getTargetID();
  if (getLength() < kFourPortLength) {
    return getTargetID00(getBody().getRange(kOnePortIdTable), entry);
  }
  if (!getPortStatus(port)) return -1;
  return getTargetStatus(port) ? getTargetID00(idTable(port), entry) : getTargetID(port);
}

int ParamTarget::getTargetID(int port, int entry) const {
  if (entry == kAny) {
    const int lastPort = port == kAny ? kPorts - 1 : port;
    for (int p = port == kAny ? 0 : port; p <= lastPort; ++p) {
      for (int e = 0; e < kIds; ++e) {
        if (const int id = getTargetID0(p, e); id > 0) return id;
      }
    }
  }
  return getTargetID0(port, entry);
}

}  // namespace qelm
