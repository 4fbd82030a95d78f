// Sub-page 3E/0C: the number of an array's accounts, and requests about them and about the login.
#pragma once

#include <array>
#include <cstdint>

#include "pages/field.h"

namespace qelm {

enum class LoginRequest {
  Login = 0x80,
  Logout = 0x40,
  Reset = 0x20,
  Register = 0x10,
  Delete = 0x08,
  DeleteAll = 0x04,
};

using ScrambledPassword = std::array<uint8_t, 16>;

struct ModeParam3E0C : PageView {
  // clang-format off
  WO(setRequest,    u8(6))
  RO(getUserCount,  u8(7))
  WO(setUser,       text(12, 17))
  // clang-format on

  // No raw() row, which would refuse a field that ends with the page.
  void setPassword(const ScrambledPassword& password) const {
    getBody().fillBytes(kPasswordOffset, password);
  }

  // The page has no fixed size, so its users ask for the fields that they need.
  bool holdsUserCount() const { return getUserCount() >= 0; }
  bool holdsAccount() const { return getBody().holds(kPasswordOffset, sizeof(ScrambledPassword)); }

 private:
  static constexpr int kPasswordOffset = 28;
};

}  // namespace qelm
