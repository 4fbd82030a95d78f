// A mode page as MODE SENSE delivers it and MODE SELECT takes it: a header, then the body.
#pragma once

#include <memory>
#include <optional>

#include "pages/page_codes.h"
#include "pages/param.h"

namespace qelm {

// For a setFDBackup(), which takes its bit in place: the array also saves the page on its floppy.
inline constexpr int kFDBackup = 0x80;

// The body bytes that a check sum covers, and where the 16-bit sum is kept.
struct SumArea {
  int start;
  int length;
  int offset;
};

// What a layout tells the page that holds its bytes. A layout states it as `static constexpr int
// size` and perhaps `static constexpr SumArea sumArea`, or else as `PageShape getShape() const`.
struct PageShape {
  int size = 1;  // the least body that is accepted
  std::optional<SumArea> sumArea;
  bool shortLength = false;  // the page length has 8 bits even behind the 16-byte header
  int blockLength = 0;       // goes out in the block descriptor
};

// A page behind the 12-byte header of the 6-byte commands.
class ModeParam : public ParamPG {
 public:
  static constexpr int kHeaderLength = 12;

  using ParamPG::ParamPG;

  void initialize(const PageShape& shape) { shape_ = shape; }

  int getSize() const override { return shape_.size; }
  Bytes getBody() const override { return buffer_.getRange(getHeaderLength()); }

  int getPageCode() const override { return getId().code; }
  int getExtPageCode() const { return getId().extCode; }
  PageId getId() const { return idOf(getBody()); }
  void setPageCode(int code) { getBody().set(0, code); }
  void setId(PageId id);

  int getLength() const override { return getBody().get(1); }
  virtual void setLength(int length) { getBody().set(1, length); }

  virtual int getGroup() const { return 1; }
  virtual int getHeaderLength() const { return kHeaderLength; }
  int getBlockLength() const;
  void setBlockLength(int length);

  // Replaces the header that the array sent by the one that MODE SELECT wants.
  void headerInitialize();

  // False for a page that is verified and fails.
  virtual bool checkSum() const { return true; }
  virtual void setSum() {}

  // Which page a body says that it is.
  static PageId idOf(Bytes body);

 protected:
  PageShape shape_;
};

// A page behind the 16-byte header of the 10-byte commands.
class ModeParam2 : public ModeParam {
 public:
  static constexpr int kHeaderLength = 16;

  using ModeParam::ModeParam;

  int getLength() const override;
  void setLength(int length) override;
  int getGroup() const override { return 2; }
  int getHeaderLength() const override { return kHeaderLength; }

  bool checkSum() const override;
  void setSum() override;

  // The sum of a stretch of the body; -1 unless it ends before the body does.
  int getCheckSum(int start, int length) const;

 private:
  bool isCheckSum() const;
  void setCheckSumEnable();
};

using ModePage = std::unique_ptr<ModeParam>;
using ModePageFactory = ModePage (*)(OwnedBytes data, Revision micro);

template <class Layout>
PageShape shapeOf(const Layout& layout) {
  if constexpr (requires { layout.getShape(); }) {
    return layout.getShape();
  } else if constexpr (requires { Layout::sumArea; }) {
    return {.size = Layout::size, .sumArea = Layout::sumArea};
  } else {
    return {.size = Layout::size};
  }
}

// The factory of a page: Kind is ModeParam or ModeParam2, the layouts are listed as for
// visitLayout(). Whether the data is long enough is for the caller to judge.
template <class Kind, class... Layouts>
ModePage makePage(OwnedBytes data, Revision micro) {
  auto page = std::make_unique<Kind>(std::move(data), micro);
  page->initialize(visitLayout<Layouts...>(*page, [](auto layout) { return shapeOf(layout); }));
  return page;
}

}  // namespace qelm
