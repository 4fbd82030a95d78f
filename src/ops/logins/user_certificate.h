// The front end's own password, in "kxutil.pas" under the installation root.
#pragma once

#include <string_view>

#include "core/result.h"

namespace qelm {

struct UserCertificate {
  // kPasswordTooLong, kNoRoot, kCannotOpen or kFileIoError; the old password then still holds.
  static Result setPassword(std::string_view password);

  // kPasswordMismatch, kNoPassword or kNoRoot.
  static Result doCertificate(std::string_view password);

  // The same with a password typed at the terminal, unseen; a new one is typed twice.
  // kPasswordMismatch when the two differ, or when the input ends before a line does.
  static Result setPassword();
  static Result doCertificate();
};

}  // namespace qelm
