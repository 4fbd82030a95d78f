#include <qelm/utility_password.h>

#include "api/frame.h"
#include "ops/logins/user_certificate.h"

using namespace qelm;

KXResult KX_PasswdCheck(const char* password) {
  return apiCall(__func__, {password}, [&] {
    return password ? UserCertificate::doCertificate(password) : kInvalidArgument;
  });
}

KXResult KX_PasswdChange(const char* password) {
  return apiCall(__func__, {password}, [&] {
    return password ? UserCertificate::setPassword(password) : kInvalidArgument;
  });
}
