#include "convert/one_way.h"

namespace qelm {
namespace {

class OneWayConverter final : public StructConverter {
 public:
  OneWayConverter(Mode direction, std::vector<PageId> pages, Conversion convert)
      : StructConverter(std::move(pages)), direction_(direction), convert_(std::move(convert)) {}

  Result paramToStruct(Pages pages) override { return run(Mode::Read, pages); }
  Result structToParam(Pages pages) override { return run(Mode::Write, pages); }

 private:
  Result run(Mode asked, Pages pages) const {
    return asked == direction_ ? convert_(pages) : kNoData;
  }

  Mode direction_;
  Conversion convert_;
};

}  // namespace

ConverterPtr makeReader(std::vector<PageId> pages, Conversion read) {
  return std::make_unique<OneWayConverter>(Mode::Read, std::move(pages), std::move(read));
}

ConverterPtr makeWriter(std::vector<PageId> pages, Conversion write) {
  return std::make_unique<OneWayConverter>(Mode::Write, std::move(pages), std::move(write));
}

}  // namespace qelm
