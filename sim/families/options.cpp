/*
 * Keeps fifty option entries and shows them on one page, through which a host can switch installed
 * options on and off but change nothing else.
 */
#include "sim/families/options.h"

namespace sim {
namespace {

constexpr int kKnownCodes = 11;

Options::Entry known(int code) { return {.code = code, .name = "OPT" + std::to_string(code)}; }

}  // namespace

Options::Options(Array& array) : firstEntry_(array.profile().model() == KX220 ? 8 : 24) {
  for (int code = 1; code <= kKnownCodes; ++code) entry(code) = known(code);
  array.addPage(0x3E01, offsetOf(entries_.size()))
      .onRead([this](const Command&, Image& body) { render(body); })
      .onWrite([this](const Command&, const Image& body) { return apply(body); });
}

Options::Entry& Options::install(int code) {
  Entry& option = entry(code);
  if (option.code == 0) option = known(code);
  option.installed = true;
  option.enabled = false;
  return option;
}

void Options::render(Image& body) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const size_t at = offsetOf(i);
    body.put32(at, entries_[i].code);
    body.put8(at + 4, entries_[i].installed);
    body.put8(at + 5, entries_[i].enabled);
    body.put8(at + 6, entries_[i].bundled);
    body.putText(at + 16, 16, entries_[i].name);
  }
}

// A page without the enable request is taken and ignored.
Status Options::apply(const Image& body) {
  // The top three bits must be exactly 001: 0x20 passes, while 0x60 gives 3 and is ignored.
  if (body.u8(7) >> 5 != 1) return {};
  // Works on a copy, so that one enabled option that is not installed refuses the whole page and
  // leaves the entries as they were. Any byte but 1 switches its option off.
  auto changed = entries_;
  for (size_t i = 0; i < changed.size(); ++i) {
    changed[i].enabled = body.u8(offsetOf(i) + 5) == 1;
    if (changed[i].enabled && !changed[i].installed) return invalidFieldInData();
  }
  entries_ = changed;
  return {};
}

}  // namespace sim
