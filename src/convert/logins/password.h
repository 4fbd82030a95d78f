// The login page: KXUserRegist is read from it, and requests are written to it.
#pragma once

#include <optional>
#include <string>

#include <qelm/logins.h>

#include "pages/logins/login.h"
#include "unit/converter.h"

namespace qelm {

// An account as an array knows it.
struct Credentials {
  std::string user;
  ScrambledPassword password;
};

struct PasswordConverter {
  // Fills `num`. Whoever runs the read knows what to put into `option`.
  static ConverterPtr createPasswordConverter(KXUserRegist& record);

  // Logging in, registering and deleting one user need the account; the other requests have none.
  static ConverterPtr createPasswordConverter(LoginRequest request,
                                              std::optional<Credentials> account = std::nullopt);
};

}  // namespace qelm
