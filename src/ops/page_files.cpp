/*
 * Moves the raw bytes of a mode page between the current controller and a file, without
 * interpreting any field.
 */
#include "ops/page_files.h"

#include "core/files.h"

namespace qelm {

Result pageToFile(Unit& unit, PageId id, const std::string& path) {
  const auto page = unit.getSVPUtil().modeSenseAny(id);
  return page ? writeFile(path, (*page)->getBytes()) : page.error();
}

Result fileToPage(Unit& unit, PageId id, const std::string& path) {
  const auto page = unit.getSVPUtil().modeSense(id);
  if (!page) return page.error();
  // A view of the page's own bytes: what is filled in here is what modeSelect() sends.
  const Bytes buffer = (*page)->getBytes();
  const auto content = readFile(path, static_cast<size_t>(buffer.getLength()));
  if (!content) return content.error();
  buffer.fillBytes(0, asBytes(*content));
  return unit.getSVPUtil().modeSelect(**page);
}

}  // namespace qelm
