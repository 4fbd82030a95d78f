/*
 * Keeps the drives in a map by position and renders the drive pages from it at each read, so a
 * changed role or status shows up without any page being updated. The constructor mounts the
 * drives, picks the spare and then registers the pages, with sizes and offsets taken from the
 * model's row of kLayouts. Of the writes handled here only those to sub-page 3E11 change a drive;
 * page 0x32 accepts a write and ignores it. Diagnostic page 0xF0 answers for a single drive from
 * the same map.
 */
#include "sim/families/drives.h"

#include <algorithm>

namespace sim {
namespace {

using Role = Drive::Role;

// Sizes, offsets and the bytes of one row, by model.
struct DriveLayout {
  size_t rolesSize, rolesRow;                   // page 0x30
  size_t status, statusRow, data, dataRow;      // page 0x33
  size_t inquirySize, inquiries, spareEntries;  // sub-pages 3E08 and 3E12
  size_t inquiryData;                           // page 0xF0
};

constexpr DriveLayout kLayouts[] = {
    {64, 8, 15, 3, 34, 10, 1736, 36, 5, 92},
    {112, 10, 48, 5, 104, 20, 4816, 100, 5, 108},
    {240, 15, 304, 8, 432, 30, 10816, 225, 15, 92},
};

const DriveLayout& layoutOf(const Profile& profile) { return kLayouts[profile.model() - KX220]; }

constexpr int kKX220SparePort = 5;
constexpr Position kNowhere{0xFF, 0xFF};

bool isSmallCabinet(const Profile& profile) {
  return (profile.model() == KX330 && profile.deviceType == 1) ||
         (profile.model() == KX440 && profile.deviceType == 2);
}

// Unless overridden, a data drive gives 0x90, a spare 0xC0 and an unused drive 0x80.
int configurationOf(const Drive& drive) {
  const int role = drive.role == Role::Data ? 0x10 : drive.role == Role::Spare ? 0x40 : 0;
  return drive.configuration.value_or(0x80 | role);
}

int statusOf(const Drive& drive) { return drive.status.value_or(drive.role == Role::Data ? 9 : 1); }

// Port first, the reverse of the order in Position.
void putPortAndRow(Image& body, size_t at, Position position) {
  body.put8(at, position.port);
  body.put8(at + 1, position.row);
}

// Vendor, product and revision, as bytes 8 to 35 of INQUIRY data hold them.
void putIdentity(Image& body, size_t at, const Drive& drive) {
  body.putText(at + 8, 8, drive.vendor);
  body.putText(at + 16, 16, drive.product);
  body.putText(at + 32, 4, drive.revision);
}

}  // namespace

Drives::Drives(Array& array) : profile_(array.profile()) {
  fillRows(isSmallCabinet(profile_) ? 1 : 2);
  // The map sorts by row, then port, so the last drive sits in the highest row: on a full-size
  // KX440 at row 1, port 14.
  Drive& spare = profile_.model() == KX220 ? mount({0, kKX220SparePort}) : drives_.rbegin()->second;
  spare.role = Role::Spare;

  const DriveLayout& layout = layoutOf(profile_);
  const auto by = [this](auto render) {
    return [this, render](const Command&, Image& body) { (this->*render)(body); };
  };
  array.addPage(0x30, layout.rolesSize).readOnly().onRead(by(&Drives::renderRoles));
  array.addPage(0x32, 8).onWrite([](const Command&, const Image&) { return Status{}; });
  array.page(0x33).onRead(by(&Drives::renderStatus));
  array.addPage(0x34, 200).readOnly().onRead(by(&Drives::renderReconstruction));
  array.addPage(0x36, 8).image().put(2, Image::fromHex("00 02 00 80 00 0A"));
  array.addPage(0x3E08, layout.inquirySize).readOnly().onRead(by(&Drives::renderInquiryList));
  array.addPage(0x3E11, 16).onWrite([this](const Command&, const Image& body) {
    return changeSpare(body);
  });
  array.addPage(0x3E12, 8 + 8 * layout.spareEntries).readOnly().onRead(by(&Drives::renderSpares));
  array.onDiagnostic(0xF0, [this](const Command& command) { return inquire(command.data); });
}

const Drive* Drives::find(Position position) const {
  const auto drive = drives_.find(position);
  return drive == drives_.end() ? nullptr : &drive->second;
}

// Drives already mounted keep their state, except that row 0, port 14 of a KX440 is emptied each
// time; two full-size rows there hold 29 drives. A smaller count does not lower `rows`.
void Drives::fillRows(int count) {
  rows = std::max(rows, count);
  for (int row = 0; row < count; ++row) {
    for (int port = 0; port < dataPorts(); ++port) drives_.try_emplace({row, port});
  }
  if (profile_.model() == KX440) remove({0, 14});
}

bool Drives::isFree(Position position) const {
  const Drive* drive = find(position);
  return drive && drive->role == Role::Unused;
}

void Drives::setInUse(Position position, bool inUse) {
  at(position).role = inUse ? Role::Data : Role::Unused;
}

int Drives::dataPorts() const {
  switch (profile_.model()) {
    case KX220: return 5;
    case KX330: return isSmallCabinet(profile_) ? 12 : 10;
    default: return isSmallCabinet(profile_) ? 14 : 15;
  }
}

std::vector<Position> Drives::spares() const {
  std::vector<Position> positions;
  for (const auto& [position, drive] : drives_) {
    if (drive.role == Role::Spare) positions.push_back(position);
  }
  return positions;
}

void Drives::renderRoles(Image& body) const {
  // The count takes the low five bits: mode 1 with one spare gives 0x21.
  body.put8(4, spareMode << 5 | std::ssize(spares()));
  if (profile_.model() == KX440) body.put8(5, rows);
  for (const auto& [position, drive] : drives_) {
    body.put8(8 + layoutOf(profile_).rolesRow * position.row + position.port,
              configurationOf(drive));
  }
}

void Drives::renderStatus(Image& body) const {
  const DriveLayout& layout = layoutOf(profile_);
  const bool fixedSpares = profile_.model() == KX220;
  // A row without a spare drive then reads as standing in for nothing, not for row 0, port 0.
  if (fixedSpares) body.fill(94, 4, 0xFF);
  for (const auto& [position, drive] : drives_) {
    const auto [row, port] = position;
    // Two ports share a byte, the even one in the high half: on a KX330, row 1, port 3 is the low
    // half of byte 48 + 5 + 1 = 54. The OR needs these bytes to be zero at the start.
    const size_t pair = layout.status + layout.statusRow * row + port / 2;
    body.put8(pair, body.u8(pair) | statusOf(drive) << (port % 2 == 0 ? 4 : 0));
    if (fixedSpares && port == kKX220SparePort) {
      // Row before port here, unlike putPortAndRow().
      body.put8(94 + 2 * row, drive.standsInFor.value_or(kNowhere).row);
      body.put8(95 + 2 * row, drive.standsInFor.value_or(kNowhere).port);
    } else {
      body.put16(layout.data + layout.dataRow * row + 2 * port, drive.dataStatus);
    }
  }
}

void Drives::renderReconstruction(Image& body) const {
  body.put8(2, reconstruction.status);
  body.put8(5, reconstruction.ratio);
  if (profile_.model() == KX440) {
    putPortAndRow(body, 6, reconstruction.drive);
  } else {
    // Both share one byte: port 3, row 1 gives 0x31.
    body.put8(7, reconstruction.drive.port << 4 | reconstruction.drive.row);
  }
}

// An entry left at zero would stand for the drive at row 0, port 0.
void Drives::renderInquiryList(Image& body) const {
  for (size_t i = 0; i < layoutOf(profile_).inquiries; ++i) {
    putPortAndRow(body, 8 + 48 * i, kNowhere);
  }
  // Entries fill from the front in order of row and port, so the list holds no more drives than
  // `inquiries`.
  size_t entry = 8;
  for (const auto& [position, drive] : drives_) {
    putPortAndRow(body, entry, position);
    putIdentity(body, entry, drive);
    body.put32(entry + 36, drive.lastLba);
    entry += 48;
  }
}

void Drives::renderSpares(Image& body) const {
  body.put8(7, std::ssize(spares()));
  size_t entry = 8;
  for (const Position position : spares()) {
    const auto& replaced = drives_.at(position).standsInFor;
    body.put8(entry, replaced ? 2 : 1);
    putPortAndRow(body, entry + 2, position);
    putPortAndRow(body, entry + 4, replaced.value_or(kNowhere));
    entry += 8;
  }
}

// 0x40 in byte 7 turns an unused drive into a spare while sub-page 3E12 has an entry left for it;
// 0x80 releases a spare unless it stands in for another drive. Other requests for a mounted drive
// are refused and change nothing.
Status Drives::changeSpare(const Image& request) {
  Drive& drive = at({request.u8(9), request.u8(8)});
  const bool hasRoom = spares().size() < layoutOf(profile_).spareEntries;
  if (request.u8(7) == 0x40 && drive.role == Role::Unused && hasRoom) {
    drive.role = Role::Spare;
  } else if (request.u8(7) == 0x80 && drive.role == Role::Spare && !drive.standsInFor) {
    drive.role = Role::Unused;
  } else {
    return invalidFieldInData();
  }
  return {};
}

// A position without a drive is no error: the reply then stops before the INQUIRY data and has
// 0x80 in byte 16.
Reply Drives::inquire(const Image& request) const {
  constexpr size_t kInquiryLength = 36;
  if (request.u8(profile_.model() == KX330 ? 22 : 6) != 0x12) return invalidFieldInData();
  // Byte 4 packs port and row: 0x31 is port 3, row 1.
  const Drive* drive = find({request.u8(4) & 0x0F, request.u8(4) >> 4});
  const size_t data = layoutOf(profile_).inquiryData;

  Image result(drive ? data + kInquiryLength : data);
  result.put8(0, 0xF0);
  // The length leaves out the first four bytes: with a drive on a KX220 it is 92 + 36 - 4 = 124.
  result.put16(2, std::ssize(result) - 4);
  result.put8(4, request.u8(4));
  if (drive) {
    putIdentity(result, data, *drive);
  } else {
    result.put8(16, 0x80);
  }
  return result;
}

}  // namespace sim
