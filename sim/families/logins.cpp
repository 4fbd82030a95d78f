/*
 * Carries out the requests on the login page against the accounts, the current login and an
 * optional other host. While another host is set, refuseIfHeld() answers for the status page and
 * for requests alike, naming that host in the sense data. A reset request clears it.
 */
#include "sim/families/logins.h"

namespace sim {
namespace {

enum Request {
  kLogin = 0x80,
  kLogout = 0x40,
  kReset = 0x20,
  kRegister = 0x10,
  kDelete = 0x08,
  kDeleteAll = 0x04
};

}  // namespace

Logins::Logins(Array& array) {
  array.page(0x33).guardRead([this](const Command&) { return refuseIfHeld(); });
  array.addPage(0x3E0C, 44)
      .guardRead([this](const Command&) { return admitRead(); })
      .onRead([this](const Command&, Image& body) { body.put8(7, std::ssize(accounts)); })
      .onWrite([this](const Command&, const Image& body) { return apply(body); });
}

Status Logins::admitRead() const {
  if (feature == Feature::NoPage) return invalidFieldInCommand();
  if (feature == Feature::NotAvailable) return check(0x05, 0x9536);
  return otherHost && otherHost->refusesRead ? refuseIfHeld() : Status{};
}

Status Logins::refuseIfHeld() const {
  if (!otherHost) return {};
  Status refusal = check(0x0B, 0x9531);
  refusal.sense.put32(32, otherHost->address);
  refusal.sense.putText(36, 16, otherHost->user);
  return refusal;
}

Status Logins::apply(const Image& body) {
  // Compared as a whole byte, so two bits together, such as 0x90, match no request and are
  // refused.
  const int request = body.u8(6);
  // Has to come before the next check, which would refuse the reset too.
  if (request == kReset) otherHost.reset();
  if (otherHost) return refuseIfHeld();
  switch (request) {
    case kLogout:
    case kReset: loggedIn.reset(); return {};
    case kDeleteAll: accounts.clear(); return {};
    default: return applyToAccount(request, body.text(12, 16), body.slice(28, 16));
  }
}

Status Logins::applyToAccount(int request, const std::string& user, const Image& password) {
  const bool authentic = accounts.contains(user) && accounts.at(user) == password;
  // Registering a user who exists ends in the last branch, so it cannot change a password.
  if (request == kRegister && !accounts.contains(user)) {
    accounts[user] = password;
  } else if (request == kLogin && authentic) {
    loggedIn = user;
  } else if (request == kDelete && authentic) {
    accounts.erase(user);
  } else {
    return invalidFieldInData();
  }
  return {};
}

}  // namespace sim
