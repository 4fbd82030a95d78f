// From received bytes to the page that they are.
#pragma once

#include "pages/mode_param.h"

namespace qelm {

// Both go by what the bytes say they are, not by what was asked for. Null for an unknown page; an
// unknown sub-page is accepted with a body of any length.
ModePage getModeParam(OwnedBytes data, Revision micro);   // behind a 12-byte header
ModePage getModeParam2(OwnedBytes data, Revision micro);  // behind a 16-byte header

// Whether one page may be read as the other: it is the same, or a sub-page of the same layout.
bool sharesLayout(PageId a, PageId b);

}  // namespace qelm
