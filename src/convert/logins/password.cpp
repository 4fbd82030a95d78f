#include "convert/logins/password.h"

#include <utility>

#include "convert/one_way.h"

namespace qelm {

ConverterPtr PasswordConverter::createPasswordConverter(KXUserRegist& record) {
  return makePageReader<ModeParam3E0C>(kLoginPage, [&](const ModeParam3E0C& page) {
    if (!page.holdsUserCount()) return kProtocolError;
    record.num = page.getUserCount();
    return kSuccess;
  });
}

ConverterPtr PasswordConverter::createPasswordConverter(LoginRequest request,
                                                        std::optional<Credentials> account) {
  const auto write = [request, account = std::move(account)](const ModeParam3E0C& page) {
    if (page.setRequest(static_cast<int>(request)) != 0) return kProtocolError;
    if (!account) return kSuccess;
    if (!page.holdsAccount()) return kProtocolError;
    page.setUser(account->user);
    page.setPassword(account->password);
    return kSuccess;
  };
  return makePageWriter<ModeParam3E0C>(kLoginPage, write);
}

}  // namespace qelm
