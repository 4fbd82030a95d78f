// An array's accounts and the login that holds it: sub-page 3E/0C.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "sim/array.h"

namespace sim {

class Logins {
 public:
  enum class Feature { Present, NoPage, NotAvailable };

  // While another host is logged in, the status page and every request but a reset are refused.
  struct OtherHost {
    uint32_t address;
    std::string user;
    bool refusesRead = false;  // already the read of the login page is
  };

  explicit Logins(Array& array);

  Feature feature = Feature::Present;
  std::map<std::string, Image> accounts;  // the password fields as they arrived, by user
  std::optional<std::string> loggedIn;    // the user of the host that talks to the simulator
  std::optional<OtherHost> otherHost;

 private:
  Status admitRead() const;
  Status refuseIfHeld() const;
  Status apply(const Image& body);
  Status applyToAccount(int request, const std::string& user, const Image& password);
};

}  // namespace sim
