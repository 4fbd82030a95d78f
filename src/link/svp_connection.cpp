#include "link/svp_connection.h"

#include "link/svp_commands.h"

namespace qelm {
namespace {

constexpr int kMaxRuns = 16;

bool isUnitAttention(Result rc) { return rc >> 16 == 0x0106; }

// Fetches the sense data that a status message did not carry. Its own status is not examined.
Result reqSense(ConnectType& connection, SVPOperation& failed) {
  SVPReqSense request{failed.getLUN()};
  request.setAddressing(failed.getInitID(), failed.getKXType());
  if (connection.start(request) != kSuccess) return kNoSense;
  std::optional<ParamReqSense> sense = request.getParam();
  if (!sense) return kNoSense;
  const Result rc = sense->toResult();
  failed.setParamReqSense(std::move(*sense));
  return rc;
}

Result runOnce(ConnectType& connection, SVPOperation& operation) {
  if (Result rc = connection.start(operation)) return rc;
  if (operation.getInterfaceError() != 0) return kProtocolError;
  if (operation.getCommandStatus() != SVPOperation::kCheckCondition) {
    return static_cast<Result>(operation.getCommandStatus());  // GOOD is success
  }
  const auto& sense = operation.getReqSense();
  return sense ? sense->toResult() : reqSense(connection, operation);
}

}  // namespace

SVPConnection::SVPConnection(const LinkTarget& target) {
  for (int ctl = 0; ctl < kControllers; ++ctl) {
    if (target.isValidController(ctl)) connections_[ctl] = ConnectType::getConnection(target, ctl);
  }
}

Result SVPConnection::start(SVPOperation& operation, int ctl) {
  if (!isController(ctl)) return kInvalidArgument;
  if (!connections_[ctl]) return kInvalidController;
  for (int run = 1;; ++run) {
    const Result rc = runOnce(*connections_[ctl], operation);
    if (!isUnitAttention(rc) || run == kMaxRuns) return rc;
  }
}

}  // namespace qelm
