#include "ops/logins/kx_password.h"

#include "convert/logins/password.h"
#include "convert/status/unit_condition.h"
#include "core/numbers.h"
#include "core/text.h"
#include "ops/logins/scramble.h"

namespace qelm {
namespace {

Outcome<ConverterPtr> createRequest(LoginRequest request, const KXUserInfo& account) {
  const auto password = scramblePassword(textOf(account.passwd));
  if (!password) return password.error();
  return PasswordConverter::createPasswordConverter(
      request, Credentials{std::string{textOf(account.user)}, *password});
}

// Success with an empty holder would say that the array is ours, so a refusal that names nobody
// stays a refusal.
Result getLoginHolder(const StructConverter& refused, KXPassword::HolderText holder) {
  const auto& sense = refused.getReqSense();
  if (!sense || !sense->holdsLoginIPAddress()) return kSenseLoginHeld;
  copyText(holder.first<QELM_HOLDER_USER_OFFSET>(),
           addressToDotNotation(sense->getLoginIPAddress()));
  copyText(holder.subspan<QELM_HOLDER_USER_OFFSET>(), sense->getLoginUser());
  return kSuccess;
}

}  // namespace

bool checkUserInfo(const KXUserInfo* account) {
  const auto fits = [](std::span<const char> field) { return checkCharLen(textOf(field), 4, 12); };
  return account && fits(account->user) && fits(account->passwd);
}

Result KXPassword::needLogin(int ctl, int& need) {
  KXUserRegist accounts{};
  const Result rc = unit_.modeSense(*PasswordConverter::createPasswordConverter(accounts), ctl);
  need = accounts.num == 0;  // reads backwards, but front ends rely on it
  return rc == kSenseInvalidField || rc == kSenseNoFeature ? kSuccess : rc;
}

Result KXPassword::needLogin(int& need) {
  need = 1;
  Result rc = kInvalidController;
  for (int ctl = 0; ctl < kControllers && rc != kSuccess && !isArrayCode(rc); ++ctl) {
    if (unit_.isValidController(ctl)) rc = needLogin(ctl, need);
  }
  return rc;
}

Result KXPassword::login(const KXUserInfo& account, HolderText holder) {
  const auto converter = createRequest(LoginRequest::Login, account);
  if (!converter) return converter.error();
  const Result rc = unit_.modeSelect(**converter);
  return rc == kSenseLoginHeld ? getLoginHolder(**converter, holder) : rc;
}

// An array names the holder only when it refuses something, such as its status page.
Result KXPassword::getLoginUser(HolderText holder) {
  UnitCondition scratch;
  const ConverterPtr converter = UnitConditionConverter::create(scratch, unit_.getKXType());
  const Result rc = unit_.modeSense(*converter);
  return rc == kSenseLoginHeld ? getLoginHolder(*converter, holder) : rc;
}

Result KXPassword::getKXUserRegist(KXUserRegist& record) {
  const Result rc = unit_.modeSense(*PasswordConverter::createPasswordConverter(record));
  if (rc == kSenseNoFeature) {
    record = {.num = 0, .option = 0};
    return kSuccess;
  }
  record.option = 1;
  return rc;
}

// Only the array's refusal shows that the new account does not exist.
Result KXPassword::changeUser(const KXUserInfo& oldAccount, const KXUserInfo& newAccount) {
  if (Result rc = deleteUser(oldAccount)) return rc;
  const Result rc = registUser(newAccount);
  if (isArrayCode(rc)) static_cast<void>(registUser(oldAccount));
  return rc;
}

Result KXPassword::send(LoginRequest request) {
  return unit_.modeSelect(*PasswordConverter::createPasswordConverter(request));
}

Result KXPassword::send(LoginRequest request, const KXUserInfo& account) {
  const auto converter = createRequest(request, account);
  return converter ? unit_.modeSelect(**converter) : converter.error();
}

}  // namespace qelm
