#include "pages/param.h"

#include <cstdio>

namespace qelm {

void ParamPG::printInfo() const {
  constexpr int kDumpLimit = 256;
  std::printf("param: pg = 0x%02x, length = 0x%02x(%d), size = 0x%02x(%d)\n", getPageCode(),
              getLength(), getLength(), getSize(), getSize());
  buffer_.printBytes(kDumpLimit);
}

}  // namespace qelm
