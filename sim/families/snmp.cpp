#include "sim/families/snmp.h"

namespace sim {

Snmp::Snmp(Array& array) {
  constexpr size_t kSize = 4372;
  Page& page = array.addPage(0x3E06, kSize);
  // By a writer, so that the files are still kept when another family hooks this page.
  page.onWrite([&page](const Command&, const Image& body) {
    if (body.size() != page.image().size()) return invalidFieldInData();
    page.image() = body;
    return Status{};
  });
}

}  // namespace sim
