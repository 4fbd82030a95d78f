// Sense data: why the array answered CHECK CONDITION.
#pragma once

#include "core/result.h"
#include "pages/field.h"

namespace qelm {

class ParamReqSense : public ParamFormat {
 public:
  static constexpr int size = 64;

  explicit ParamReqSense(ByteSpan data) : ParamFormat(OwnedBytes{data}) {}

  int getSize() const override { return size; }

  // clang-format off
  RO(getSenseKey,          u8(2).bits(3, 0))
  RO(getSenseCode,         u16(12))
  RO(getSenseKeySpecific,  u16(16))       // the progress of a running format
  RO(getFunctionCode,      u8(33))        // with the array's own error
  RO(getDetailCode,        u16(34))
  RO(getLoginIPAddress,    u32(32))       // when somebody else's login holds the array
  RO(getLoginUser,         text(36, 17))
  // clang-format on

  bool holdsLoginIPAddress() const { return getBody().holds(32, 4); }

  Result toResult() const {
    constexpr Result kOwnError{0x01059FFF};
    const Result rc = compose(kSenseCodeForm, getSenseKey(), getSenseCode());
    return rc == kOwnError ? compose(kOwnErrorForm, getFunctionCode(), getDetailCode()) : rc;
  }

 private:
  // The masks keep the -1 of a field that did not arrive out of its neighbours.
  static Result compose(uint32_t form, int key, int code) {
    return Result{form << 24 | static_cast<uint32_t>((key & 0xFF) << 16 | (code & 0xFFFF))};
  }
};

}  // namespace qelm
