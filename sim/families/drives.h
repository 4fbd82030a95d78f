// The drives: pages 0x30, 0x32, 0x34, 0x36, 3E08, 3E11 and 3E12, their share of page 0x33, and the
// diagnostic page 0xF0.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/array.h"

namespace sim {

struct Position {
  int row;
  int port;

  auto operator<=>(const Position&) const = default;
};

struct Drive {
  enum class Role { Unused, Data, Spare };

  Role role = Role::Unused;
  uint32_t lastLba = 140066231;  // 72 GB, the one size that every model knows by name
  std::string vendor = "SIMDISK";
  std::string product = "SD72-10K";
  std::string revision = "A001";

  std::optional<Position> standsInFor;  // of a spare at work
  int dataStatus = 0;

  // A drive in trouble shows these in place of what follows from its role.
  std::optional<int> configuration;
  std::optional<int> status;

  uint64_t blocks() const { return uint64_t{lastLba} + 1; }
};

// A new array has two full rows of unused drives (the small cabinets one), and one spare: on a
// KX220 at row 0, port 5, else the last drive.
class Drives {
 public:
  explicit Drives(Array& array);

  // The drive at a position: at() throws for an empty one, find() gives null.
  Drive& at(Position position) { return drives_.at(position); }
  const Drive* find(Position position) const;

  Drive& mount(Position position, Drive drive = {}) { return drives_[position] = std::move(drive); }
  void remove(Position position) { drives_.erase(position); }

  // Mounts a drive at every empty data position of the first so many rows.
  void fillRows(int count);

  // For RAID groups. A drive can join one while it is mounted and has no role.
  bool isFree(Position position) const;
  void setInUse(Position position, bool inUse);

  // What page 0x34 reports.
  struct Reconstruction {
    Position drive{};
    int status = 0;
    int ratio = 0;
  } reconstruction;

  int rows = 0;  // that a KX440 reports
  int spareMode = 1;

 private:
  int dataPorts() const;
  std::vector<Position> spares() const;

  void renderRoles(Image& body) const;
  void renderStatus(Image& body) const;
  void renderReconstruction(Image& body) const;
  void renderInquiryList(Image& body) const;
  void renderSpares(Image& body) const;
  Status changeSpare(const Image& request);
  Reply inquire(const Image& request) const;

  const Profile& profile_;
  std::map<Position, Drive> drives_;
};

}  // namespace sim
