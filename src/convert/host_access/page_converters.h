// The three forms that the converters of host access take. Each is made from a function, which
// gets the page under its layout. The records that it refers to must outlive the converter.
//
// A page is accepted only when it holds its whole layout, so no setter can miss its field.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "pages/settings/options.h"
#include "unit/converter.h"

namespace qelm {

// The codes of the options behind host access.
inline constexpr int kLunSecurityOption = 2;
inline constexpr int kLunManagementOption = 10;

template <class Layout>
class PageReader final : public SingleStructConverter {
 public:
  using Read = std::function<Result(Layout)>;

  PageReader(PageId page, Read read) : SingleStructConverter(page), read_(std::move(read)) {}
  Result paramToStruct(const ModeParam& page) override { return read_(Layout{page}); }

 private:
  Read read_;
};

// Its second page is the option list.
template <class Layout>
class PageAndOptionsReader final : public StructConverter {
 public:
  using Read = std::function<Result(Layout, ModeParam3E01)>;

  PageAndOptionsReader(PageId page, Read read)
      : StructConverter({page, kOptionPage}), read_(std::move(read)) {}
  Result paramToStruct(Pages pages) override {
    return read_(Layout{*pages[0]}, ModeParam3E01{*pages[1]});
  }

 private:
  Read read_;
};

template <class Layout>
class PageEditor final : public SingleStructConverter {
 public:
  using Edit = std::function<Result(Layout)>;

  PageEditor(PageId page, Edit edit) : SingleStructConverter(page), edit_(std::move(edit)) {}
  Result structToParam(ModeParam& page) override { return edit_(Layout{page}); }

 private:
  Edit edit_;
};

}  // namespace qelm
