#include "ops/logins/user_certificate.h"

#include <termios.h>

#include <optional>

#include <qelm/utility_password.h>

#include "core/files.h"
#include "core/installation.h"
#include "core/posix.h"
#include "core/sha256.h"

namespace qelm {
namespace {

constexpr std::string_view kPasswordFile = "kxutil.pas";
constexpr size_t kMaxFileLength = 100;

// Makes guessing dear. The file does not record it, so another number locks every user out.
constexpr int kHashRounds = 20000;

// One byte per character, up to a digest's length. Each depends on the whole password.
std::string crypto(std::string_view password) {
  Sha256Digest digest = sha256(asBytes(password));
  for (int round = 1; round < kHashRounds; ++round) digest = sha256(digest);
  return std::string{asText(digest).substr(0, password.size())};
}

// Takes the same time wherever the texts differ.
bool equalInConstantTime(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  volatile int difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference = difference | (a[i] ^ b[i]);
  return difference == 0;
}

// Does nothing when standard input is no terminal.
void setEchoMode(bool on) {
  termios mode{};
  if (::tcgetattr(STDIN_FILENO, &mode) != 0) return;
  mode.c_lflag = on ? mode.c_lflag | ECHO : mode.c_lflag & ~ECHO;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

// What is typed beyond the longest file is dropped: no password is that long.
std::optional<std::string> askPassword(const char* prompt) {
  std::string typed;
  typed.reserve(kMaxFileLength);  // so that nothing throws while the echo is off
  setEchoMode(false);
  std::fputs(prompt, stdout);
  std::fflush(stdout);
  char c = '\0';
  while (resumed([&] { return ::read(STDIN_FILENO, &c, 1); }) == 1 && c != '\n') {
    if (typed.size() < kMaxFileLength) typed += c;
  }
  setEchoMode(true);
  std::fputs("\n", stdout);
  if (c != '\n') return std::nullopt;
  return typed;
}

}  // namespace

Result UserCertificate::setPassword(std::string_view password) {
  if (password.size() > QELM_MAX_UTILITY_PASSWORD) return kPasswordTooLong;
  const auto path = createFullName(kPasswordFile);
  return path ? replaceFile(*path, crypto(password)) : path.error();
}

Result UserCertificate::doCertificate(std::string_view password) {
  const auto stored = readInstallationFile(kPasswordFile, kNoPassword, kMaxFileLength);
  if (!stored) return stored.error() == kNoRoot ? kNoRoot : kNoPassword;
  const bool matches =
      password.size() == stored->size() && equalInConstantTime(crypto(password), *stored);
  return matches ? kSuccess : kPasswordMismatch;
}

Result UserCertificate::setPassword() {
  const auto password = askPassword("passwd: ");
  if (!password || askPassword("re-type: ") != password) return kPasswordMismatch;
  return setPassword(*password);
}

Result UserCertificate::doCertificate() {
  const auto password = askPassword("passwd: ");
  return password ? doCertificate(*password) : kPasswordMismatch;
}

}  // namespace qelm
