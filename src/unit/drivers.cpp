// The unit's three drivers: the exchanges around a converter.
#include <vector>

#include "unit/unit.h"

namespace qelm {
namespace {

// Owns the pages of one exchange, and shows them to a converter.
class PageSet {
 public:
  void add(ModePage page) {
    owned_.push_back(std::move(page));
    pages_.push_back(owned_.back().get());
  }
  Pages get() const { return pages_; }

 private:
  std::vector<ModePage> owned_;
  std::vector<ModeParam*> pages_;
};

// A page that is to be written back is never optional.
Outcome<PageSet> readPages(SVPUtil& svp, StructConverter& converter, std::span<const PageId> ids,
                           Mode mode) {
  if (ids.size() > StructConverter::kMaxPages) return kInvalidArgument;
  PageSet pages;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto page = svp.modeSense(ids[i], &converter);
    if (!page) {
      if (!ids[i].errorThrough || mode == Mode::Write) return page.error();
      converter.setError(i, page.error());
    }
    pages.add(page ? std::move(*page) : nullptr);
  }
  return pages;
}

}  // namespace

Result Unit::selectController(int ctl) {
  return ctl == kCurrentController ? kSuccess : setCurrentController(ctl);
}

Result Unit::bind(StructConverter& converter, Mode mode, Revision micro, int deviceType, int ctl) {
  if (Result rc = selectController(ctl)) return rc;
  setMicro(micro);
  deviceType_ = deviceType;
  converter.setUnit(*this);
  converter.setSenseMode(mode);
  return kSuccess;
}

Result Unit::modeSense(StructConverter& converter, int ctl) {
  return modeSense(converter, getMicro(ctl), deviceType_, ctl);
}

Result Unit::modeSense(StructConverter& converter, Revision micro, int deviceType, int ctl) {
  if (Result rc = bind(converter, Mode::Read, micro, deviceType, ctl)) return rc;
  const auto pages = readPages(svpUtil_, converter, converter.getPages(), Mode::Read);
  return pages ? converter.paramToStruct(pages->get()) : pages.error();
}

Result Unit::modeSelect(StructConverter& converter, int ctl) {
  return modeSelect(converter, getMicro(ctl), deviceType_, ctl);
}

Result Unit::modeSelect(StructConverter& converter, Revision micro, int deviceType, int ctl) {
  if (Result rc = bind(converter, Mode::Write, micro, deviceType, ctl)) return rc;
  const std::vector<PageId> ids = converter.getPages();
  if (ids.empty()) return kInvalidArgument;
  const auto read = readPages(svpUtil_, converter, ids, Mode::Write);
  if (!read) return read.error();

  const Pages pages = read->get();
  if (Result rc = converter.structToParam(pages)) return rc;
  for (ModeParam* page : pages) page->setSum();

  if (converter.isSyncCache()) {
    // A controller that is not serving yet has nothing to flush.
    if (Result rc = syncCache(); rc != kSuccess && rc != kSenseNotReady) return rc;
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    if (Result rc = svpUtil_.modeSelect(*pages[i], ids[i].lun, &converter)) return rc;
  }
  return kSuccess;
}

Result Unit::diagnostic(DiagnosticConverter& converter, int ctl) {
  if (Result rc = selectController(ctl)) return rc;
  converter.setMicro(getMicro());

  const auto ask = [&](int piece) -> Outcome<DiagParam> {
    const std::optional<DiagParam> request = converter.getSendDiag(piece);
    if (!request) return kInvalidArgument;
    return svpUtil_.diagnostic(*request, converter.getLUN());
  };

  auto result = ask(0);
  if (!result) return result.error();
  for (int piece = 1; piece < converter.getSeparateCount(); ++piece) {
    const auto more = ask(piece);
    if (!more) return more.error();
    static_cast<void>(result->append(more->getBytes()));  // an empty later piece is no error
  }
  return converter.paramToStruct(*result);
}

}  // namespace qelm
