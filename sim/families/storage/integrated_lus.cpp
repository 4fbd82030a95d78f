#include "sim/families/storage/pages.h"

namespace sim {
namespace {

struct IntegrationLayout {
  PageKey table;
  size_t size, stride;
  bool wide;
  size_t condition, count, members;  // within an entry
};

constexpr IntegrationLayout kLayouts[] = {{0x3E23, 6160, 96, false, 3, 20, 24},
                                          {0x3E32, 20496, 160, false, 3, 20, 24},
                                          {0x3E82, 540688, 1056, true, 4, 28, 32}};

// This table's coding of a logical unit's condition, by the usual one.
constexpr int kConditionCodes[] = {0x00, 0x00, 0x04, 0x10, 0x20, 0x40, 0x00, 0x02};

// The list of members includes the parent.
void renderParent(const Storage& storage, const IntegrationLayout& layout, int lun, Image& body) {
  const Storage::Lu& parent = storage.lus().at(lun);
  std::vector<int> members = parent.children;
  members.insert(members.begin(), lun);

  const size_t at = 16 + layout.stride * lun;
  uint64_t blocks = 0;
  for (size_t slot = 0; slot < members.size(); ++slot) {
    const int member = members[slot];
    body.put8(16 + layout.stride * member, 1);
    body.put8(17 + layout.stride * member, member != lun);
    putNumber(body, at + layout.members + (layout.wide ? 2 : 1) * slot, layout.wide, member);
    blocks += storage.lus().at(member).capacity;
  }
  body.put8(at + layout.condition, kConditionCodes[parent.condition & 7]);
  body.put32(at + 8, saturated(blocks));
  putNumber(body, at + layout.count, layout.wide, std::ssize(members));
}

Status applyRequest(Storage& storage, bool wide, const Image& body) {
  constexpr int kUnite = 0;
  constexpr int kSeparate = 1;
  const int parent = getNumber(body, wide ? 8 : 7, wide);
  const int child = getNumber(body, wide ? 10 : 8, wide);
  std::vector<int>& children = storage.lu(parent).children;
  if (body.u8(6) == kSeparate && std::erase(children, child) == 1) return {};

  const bool childIsFree = storage.lu(child).children.empty() && !storage.parentOf(child);
  if (body.u8(6) != kUnite || child == parent || !childIsFree || storage.parentOf(parent)) {
    return invalidFieldInData();
  }
  children.push_back(child);
  return {};
}

}  // namespace

void serveIntegratedLus(Array& array, Storage& storage) {
  const IntegrationLayout& layout = kLayouts[tableSize(array.profile())];
  array.addPage(0x3E22, layout.wide ? 12 : 9)
      .onWrite([&storage, &layout](const Command&, const Image& body) {
        return applyRequest(storage, layout.wide, body);
      });
  array.addPage(layout.table, layout.size)
      .readOnly()
      .onRead([&storage, &layout](const Command&, Image& body) {
        for (const auto& [lun, lu] : storage.lus()) {
          if (!lu.children.empty()) renderParent(storage, layout, lun, body);
        }
      });
}

}  // namespace sim
