#include "convert/logins/password.h"

#include <utility>

namespace qelm {
namespace {

class UserCountReader final : public SingleStructConverter {
 public:
  explicit UserCountReader(KXUserRegist& record)
      : SingleStructConverter(kLoginPage), record_(record) {}

  Result paramToStruct(const ModeParam& page) override {
    const ModeParam3E0C layout{page};
    if (!layout.holdsUserCount()) return kProtocolError;
    record_.num = layout.getUserCount();
    return kSuccess;
  }

 private:
  KXUserRegist& record_;
};

class RequestWriter final : public SingleStructConverter {
 public:
  RequestWriter(LoginRequest request, std::optional<Credentials> account)
      : SingleStructConverter(kLoginPage), request_(request), account_(std::move(account)) {}

  Result structToParam(ModeParam& page) override {
    const ModeParam3E0C layout{page};
    if (layout.setRequest(static_cast<int>(request_)) != 0) return kProtocolError;
    if (!account_) return kSuccess;
    if (!layout.holdsAccount()) return kProtocolError;
    layout.setUser(account_->user);
    layout.setPassword(account_->password);
    return kSuccess;
  }

 private:
  LoginRequest request_;
  std::optional<Credentials> account_;
};

}  // namespace

ConverterPtr PasswordConverter::createPasswordConverter(KXUserRegist& record) {
  return std::make_unique<UserCountReader>(record);
}

ConverterPtr PasswordConverter::createPasswordConverter(LoginRequest request,
                                                        std::optional<Credentials> account) {
  return std::make_unique<RequestWriter>(request, std::move(account));
}

}  // namespace qelm
