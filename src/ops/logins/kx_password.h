// Logins and accounts, on a unit's current controller.
#pragma once

#include <span>

#include <qelm/logins.h>

#include "core/result.h"
#include "pages/logins/login.h"
#include "unit/unit.h"

namespace qelm {

// Whether a record will do for a new account.
bool checkUserInfo(const KXUserInfo* account);

class KXPassword {
 public:
  using HolderText = std::span<char, QELM_HOLDER_SIZE>;

  explicit KXPassword(Unit& unit) : unit_(unit) {}

  // `need` is 0 when the array has accounts, else 1. The second form asks each usable controller
  // until one answers.
  Result needLogin(int ctl, int& need);
  Result needLogin(int& need);

  // Another host's login is no failure: it is named in `holder`, which is otherwise left alone.
  Result login(const KXUserInfo& account, HolderText holder);
  Result getLoginUser(HolderText holder);

  Result logout() { return send(LoginRequest::Logout); }
  Result resetLogin() { return send(LoginRequest::Reset); }

  Result getKXUserRegist(KXUserRegist& record);
  Result registUser(const KXUserInfo& account) { return send(LoginRequest::Register, account); }
  Result deleteUser(const KXUserInfo& account) { return send(LoginRequest::Delete, account); }
  Result changeUser(const KXUserInfo& oldAccount, const KXUserInfo& newAccount);
  Result allDeleteUser() { return send(LoginRequest::DeleteAll); }

 private:
  Result send(LoginRequest request);
  Result send(LoginRequest request, const KXUserInfo& account);

  Unit& unit_;
};

}  // namespace qelm
