#include <qelm/logins.h>

#include "api/frame.h"
#include "ops/logins/kx_password.h"

using namespace qelm;

namespace {

Result withLogins(const char* name, int ctl, auto body) {
  return withController(name, ctl, [&](Unit& unit) { return body(KXPassword{unit}); });
}

KXPassword::HolderText cleared(char* holder) {
  const KXPassword::HolderText text{holder, QELM_HOLDER_SIZE};
  std::ranges::fill(text, '\0');
  return text;
}

}  // namespace

KXResult KX_CheckLogin(const char* name, int ctl, int* need) {
  return apiCall(__func__, {name, ctl, need}, [&] {
    if (!need) return kInvalidArgument;
    return withLogins(name, ctl, [&](KXPassword logins) { return logins.needLogin(ctl, *need); });
  });
}

KXResult KX_LoginKXUnit(const char* name, int ctl, const KXUserInfo* account, char* holder) {
  return apiCall(__func__, {name, ctl, account, holder}, [&] {
    if (!account || !holder) return kInvalidArgument;
    const auto text = cleared(holder);
    return withLogins(name, ctl, [&](KXPassword logins) { return logins.login(*account, text); });
  });
}

KXResult KX_GetLoginUser(const char* name, int ctl, char* holder) {
  return apiCall(__func__, {name, ctl, holder}, [&] {
    if (!holder) return kInvalidArgument;
    const auto text = cleared(holder);
    return withLogins(name, ctl, [&](KXPassword logins) { return logins.getLoginUser(text); });
  });
}

KXResult KX_LogoutKXUnit(const char* name, int ctl) {
  return apiCall(__func__, {name, ctl}, [&] {
    return withLogins(name, ctl, [](KXPassword logins) { return logins.logout(); });
  });
}

KXResult KX_ResetLogin(const char* name, int ctl) {
  return apiCall(__func__, {name, ctl}, [&] {
    return withLogins(name, ctl, [](KXPassword logins) { return logins.resetLogin(); });
  });
}

KXResult KX_GetUserInformation(const char* name, int ctl, KXUserRegist* record) {
  return apiCall(__func__, {name, ctl, record}, [&] {
    if (!record) return kInvalidArgument;
    return withLogins(name, ctl,
                      [&](KXPassword logins) { return logins.getKXUserRegist(*record); });
  });
}

KXResult KX_RegistUser(const char* name, int ctl, const KXUserInfo* account) {
  return apiCall(__func__, {name, ctl, account}, [&] {
    if (!checkUserInfo(account)) return kInvalidArgument;
    return withLogins(name, ctl, [&](KXPassword logins) { return logins.registUser(*account); });
  });
}

KXResult KX_ChangeUser(const char* name, int ctl, const KXUserInfo* oldAccount,
                       const KXUserInfo* newAccount) {
  return apiCall(__func__, {name, ctl, oldAccount, newAccount}, [&] {
    if (!oldAccount || !checkUserInfo(newAccount)) return kInvalidArgument;
    return withLogins(
        name, ctl, [&](KXPassword logins) { return logins.changeUser(*oldAccount, *newAccount); });
  });
}

KXResult KX_DeleteUser(const char* name, int ctl, const KXUserInfo* account) {
  return apiCall(__func__, {name, ctl, account}, [&] {
    if (!account) return kInvalidArgument;
    return withLogins(name, ctl, [&](KXPassword logins) { return logins.deleteUser(*account); });
  });
}

KXResult KX_DeleteAllUser(const char* name, int ctl) {
  return apiCall(__func__, {name, ctl}, [&] {
    return withLogins(name, ctl, [](KXPassword logins) { return logins.allDeleteUser(); });
  });
}
