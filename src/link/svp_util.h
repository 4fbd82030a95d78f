// The command facade: whole pages to and from an array's current controller.
#pragma once

#include "link/svp_connection.h"
#include "pages/diagnostic/diag_param.h"
#include "pages/mode_param.h"

namespace qelm {

// Where a function takes a receiver, that one is given the sense data of a CHECK CONDITION.
class SVPUtil {
 public:
  explicit SVPUtil(const LinkTarget& target) : target_(target), connection_(target) {}

  // Runs any command.
  Result startConnection(SVPOperation& operation, SenseReceiver* receiver = nullptr);

  // Reads a page. kProtocolError for one that is unknown, too short, fails its check sum, or is
  // not the page asked for.
  Outcome<ModePage> modeSense(PageId id, SenseReceiver* receiver = nullptr);

  // The same, but accepts whichever known page the array sends.
  Outcome<ModePage> modeSenseAny(PageId id, SenseReceiver* receiver = nullptr);

  // Writes a page as it stands; setting its check sum is the caller's business.
  Result modeSelect(ModeParam& page, int lun = 0, SenseReceiver* receiver = nullptr);

  // Sends a request and gives its result; kProtocolError when that is missing or another page.
  Outcome<DiagParam> diagnostic(const DiagParam& request, int lun = 0);

  // REQUEST SENSE for its own sake: the sense-key-specific field, 0 when no sense data came.
  Outcome<int> reqSense(int lun);

 private:
  Outcome<OwnedBytes> modeSensePiece(PageId id, int piece, SenseReceiver* receiver);
  Outcome<OwnedBytes> modeSenseSplit(PageId id, SenseReceiver* receiver);
  Result modeSelectSplit(ModeParam& page, int lun, SenseReceiver* receiver);

  const LinkTarget& target_;
  SVPConnection connection_;
};

}  // namespace qelm
