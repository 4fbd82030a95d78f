#include <gtest/gtest.h>
#include <qelm/utility_password.h>

#include "core/files.h"
#include "core/numbers.h"
#include "core/posix.h"
#include "ops/logins/user_certificate.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

constexpr KXResult kMismatch = 0xFFFFFFFF;

TEST(UtilityPassword, OnlyTheSameTextPasses) {
  TemporaryRoot root;
  EXPECT_EQ(KX_PasswdCheck(""), 263U);
  ASSERT_EQ(KX_PasswdChange("abcdefghijkl"), 0U);
  EXPECT_EQ(hexText(asBytes(contentOf("kxutil.pas"))), "09935466EE538D667FC994B7");
  EXPECT_EQ(KX_PasswdCheck("abcdefghijkl"), 0U);
  for (const char* other : {"abcdefghijkX", "abcdefghijk", "abcdefghijklm", ""}) {
    EXPECT_EQ(KX_PasswdCheck(other), kMismatch) << other;
  }

  ASSERT_EQ(KX_PasswdChange(""), 0U);
  EXPECT_EQ(KX_PasswdCheck(""), 0U);
  EXPECT_EQ(KX_PasswdCheck("a"), kMismatch);

  const std::string longerThanADigest(40, 'a');
  putFile("kxutil.pas", longerThanADigest);
  EXPECT_EQ(KX_PasswdCheck(longerThanADigest.c_str()), kMismatch);
}

TEST(UtilityPassword, AFailedChangeKeepsTheOldOne) {
  TemporaryRoot root;
  ASSERT_EQ(KX_PasswdChange("the old one"), 0U);
  EXPECT_EQ(KX_PasswdChange("abcdefghijklm"), 273U);
  EXPECT_EQ(KX_PasswdChange(nullptr), 258U);
  {
    const FullDisk fullDisk;
    EXPECT_EQ(KX_PasswdChange("the new one"), 265U);
  }
  EXPECT_EQ(KX_PasswdCheck("the old one"), 0U);
}

TEST(UtilityPassword, AnUnreadableFileIsNotTheEmptyPassword) {
  TemporaryRoot root;
  std::filesystem::create_directory("kxutil.pas");
  EXPECT_EQ(KX_PasswdCheck(""), 263U);
  EXPECT_EQ(KX_PasswdChange("new"), 260U);
  EXPECT_EQ(KX_PasswdCheck(nullptr), 258U);

  ::unsetenv("QELM_ROOT_DIR_PATH");
  EXPECT_EQ(KX_PasswdCheck(""), 268U);
  EXPECT_EQ(KX_PasswdChange("new"), 268U);
  EXPECT_EQ(KX_PasswdChange("abcdefghijklm"), 273U);
}

TEST(UtilityPassword, CanBeTyped) {
  TemporaryRoot root;
  const Descriptor realInput{::dup(STDIN_FILENO)};
  putFile("keys", "typed\ntyped\nother\nothor\ntyped\ntyped");
  ::dup2(::fileno(openStream("keys", "r").get()), STDIN_FILENO);
  testing::internal::CaptureStdout();
  EXPECT_EQ(UserCertificate::setPassword(), kSuccess);
  EXPECT_EQ(UserCertificate::setPassword(), kPasswordMismatch);
  EXPECT_EQ(UserCertificate::doCertificate(), kSuccess);
  EXPECT_EQ(UserCertificate::doCertificate(), kPasswordMismatch);  // the line never ends
  EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with("passwd: \nre-type: \n"));
  ::dup2(realInput.get(), STDIN_FILENO);
}

}  // namespace
}  // namespace qelm::test
