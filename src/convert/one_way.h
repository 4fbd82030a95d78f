// Converters that serve one direction and keep no state, made from a function over their pages.
// The records that the function refers to must outlive the converter. One that needs facts of the
// unit, such as its limits, is a class derived from StructConverter instead.
#pragma once

#include <functional>

#include "pages/settings/options.h"
#include "unit/converter.h"

namespace qelm {

using Conversion = std::function<Result(Pages)>;

ConverterPtr makeReader(std::vector<PageId> pages, Conversion read);
ConverterPtr makeWriter(std::vector<PageId> pages, Conversion write);

// The same for one page. `convert` gets the layout of the page's model, from a list as for
// visitLayout(), and can return nothing when it cannot fail.
template <class... Layouts>
Conversion overLayout(auto convert) {
  return [convert = std::move(convert)](Pages pages) {
    return visitLayout<Layouts...>(*pages[0], [&](const auto& page) {
      if constexpr (std::is_void_v<decltype(convert(page))>) {
        convert(page);
        return kSuccess;
      } else {
        return convert(page);
      }
    });
  };
}

template <class... Layouts>
ConverterPtr makePageReader(PageId page, auto read) {
  return makeReader({page}, overLayout<Layouts...>(std::move(read)));
}

// Its second page is the option list, which `read` gets as its second argument.
template <class Layout>
ConverterPtr makePageAndOptionsReader(PageId page, auto read) {
  return makeReader({page, kOptionPage}, [read](Pages pages) {
    return read(Layout{*pages[0]}, ModeParam3E01{*pages[1]});
  });
}

template <class... Layouts>
ConverterPtr makePageWriter(PageId page, auto write) {
  return makeWriter({page}, overLayout<Layouts...>(std::move(write)));
}

}  // namespace qelm
