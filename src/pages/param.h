// What every block of bytes from an array has in common.
#pragma once

#include <type_traits>
#include <utility>

#include "core/bytes.h"
#include "core/revision.h"

namespace qelm {

// Owns one parameter block, header included.
class ParamFormat {
 public:
  explicit ParamFormat(OwnedBytes bytes) : buffer_(std::move(bytes)) {}
  ParamFormat(ParamFormat&&) = default;
  ParamFormat& operator=(ParamFormat&&) = default;
  virtual ~ParamFormat() = default;

  // The size that the block's kind expects.
  virtual int getSize() const = 0;

  Bytes getBytes() const { return buffer_; }

  // The bytes from which field offsets count.
  virtual Bytes getBody() const { return buffer_; }

 protected:
  OwnedBytes buffer_;
};

// A page, with the microcode revision that decides its layout.
class ParamPG : public ParamFormat {
 public:
  ParamPG(OwnedBytes bytes, Revision micro) : ParamFormat(std::move(bytes)), micro_(micro) {}

  virtual int getPageCode() const = 0;
  virtual int getLength() const = 0;  // as the page itself states it

  const Revision& getMicro() const { return micro_; }
  Model getKXType() const { return microToKXType(micro_); }

  void printInfo() const;

 private:
  Revision micro_;
};

// The base of every layout: a view of a page's body. Any layout can be laid over any page, as in
// `ModeParam39 warnings{page}`; it owns nothing and must not outlive the page.
class PageView {
 public:
  PageView(const ParamPG& page) : body_(page.getBody()), micro_(page.getMicro()) {}
  PageView(Bytes body, Revision micro = {}) : body_(body), micro_(micro) {}

  Bytes getBody() const { return body_; }
  const Revision& getMicro() const { return micro_; }
  Model getKXType() const { return microToKXType(micro_); }
  bool isFibreMode() const { return micro_.isAfterKX110() && micro_.isFibreMode(); }

 private:
  Bytes body_;
  Revision micro_;
};

// Calls `visit` with the layout of the page's model laid over it. The layouts are listed as
// <every model>, <before KX440, KX440> or <before KX330, KX330, KX440>.
template <class Oldest, class Newer = Oldest, class Newest = void, class Visitor>
auto visitLayout(const ParamPG& page, Visitor visit) {
  if constexpr (std::is_void_v<Newest>) {
    return visitLayout<Oldest, Oldest, Newer>(page, visit);
  } else {
    switch (page.getKXType()) {
      case kKX440: return visit(Newest{page});
      case kKX330: return visit(Newer{page});
      default: return visit(Oldest{page});
    }
  }
}

}  // namespace qelm
