#include "ops/logins/scramble.h"

#include <filesystem>

#include <qelm/logins.h>

#include "core/installation.h"
#include "core/modify_info.h"
#include "core/numbers.h"
#include "core/sha256.h"

namespace qelm {
namespace {

constexpr int kTableLength = 16;
constexpr int kTableDigits = 2 * kTableLength;
constexpr int kSignificantCharacters = 12;

bool isConfigMissing() {
  const auto path = createFullName(kConfigFile);
  std::error_code error;
  return path && !std::filesystem::exists(*path, error) && !error;
}

// A file that is there but unreadable may hold a table, so the default does not stand in for it.
Outcome<std::string> readTableDigits() {
  auto digits = ModifyInfoConverter::getModifyInfo(kConfigFile, "scramble", kTableDigits + 1);
  const bool unset = digits.error() == kNoSuchKey || (!digits && isConfigMissing());
  if (unset) return std::string{QELM_DEFAULT_SCRAMBLE};
  return digits;
}

}  // namespace

Outcome<ScrambledPassword> scramblePassword(std::string_view password) {
  const auto digits = readTableDigits();
  if (!digits) return digits.error();
  const OwnedBytes input{kTableLength + kSignificantCharacters};
  if (!writeHexDump(input, 0, kTableDigits, *digits)) return kInvalidFile;
  input.fillBytes(kTableLength, asBytes(password.substr(0, kSignificantCharacters)));

  ScrambledPassword scrambled;
  std::copy_n(sha256(input).begin(), scrambled.size(), scrambled.begin());
  return scrambled;
}

}  // namespace qelm
