// RAID groups and logical units, with their formats, integration, pairs and turbo settings. This is
// the one model of them; the files in storage/ render every page from it and apply writes to it.
//
//   auto& storage = array->family<sim::Storage>();
//   storage.addGroup(0, {.level = 5, .width = 4});
//   storage.addLu(7, {.capacity = 4096, .currentController = 1});
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "sim/array.h"
#include "sim/families/drives.h"

namespace sim {

class Storage {
 public:
  // A rectangle of drives.
  struct Group {
    int level = 5;  // as on the page, where from the KX330 on RAID 0 is 128
    int port = 0;
    int row = 0;
    int width = 3;
    int depth = 1;

    // What is left at 0 follows from the smallest drive.
    uint64_t blocks = 0;
    uint32_t lastLba = 0;
    int minimumCapacity = 0;

    int capacityClass = 0;

    std::vector<Position> members() const;
  };
  using Groups = std::map<int, Group>;

  enum Condition { kNormal = 0, kUndefined = 1, kUnformatted = 2, kRegressed = 3, kDetached = 7 };
  enum Validity { kValid = 1, kInvalidated = 4 };

  struct Format {
    enum State { kDone = 0, kRunning = 1, kFailed = 2, kAborted = 3, kNotStarted = 5 };

    int state = kDone;
    int progress = 0;  // in 65536ths; it never moves by the clock
    Image sense;
    bool listed = false;  // entered through a KX440's format list
  };

  struct Lu {
    int group = 0;
    uint32_t capacity = 2048000;  // 0: all that is left
    int staging = 512;
    int defaultController = 0;
    int currentController = 0;
    int condition = kNormal;
    int valid = kValid;
    Format format;
    std::vector<int> children;  // of the parent of an integrated LU
  };

  // One end of a one-to-one pair.
  struct Pairing {
    int status = 0;
    bool isCopy = false;
    int partner = 0;
  };

  // A KX440's mirrored LU. It can only be seeded.
  struct Mirrored {
    struct Mirror {
      int lun;
      int status;
    };

    int status = 1;
    std::vector<Mirror> mirrors;
  };

  struct Turbo {
    bool assigned = false;
    int lun = 0;
  };

  explicit Storage(Array& array);

  // Seeding, which checks nothing. A group mounts the drives that it lacks. An LU whose group is
  // missing brings the default one with it, in the row of the group's number.
  Group& addGroup(int number, Group group);
  Lu& addLu(int lun, Lu lu);
  Lu& addLu(int lun) { return addLu(lun, {}); }

  // Takes the LUs out of everything that names them, and then tells the listeners once of those
  // that there were.
  void deleteLus(const std::set<int>& luns);
  void deleteLu(int lun) { deleteLus({lun}); }
  void onLusDeleted(std::function<void(const std::set<int>& luns)> listener);

  // A format that has been started runs until a test ends it, or `formatStep` does.
  void startFormat(int lun);
  void finishFormat(int lun);
  void failFormat(int lun, int senseKey, int senseCode);

  // From now on sub-page 3E06 is the table of pairs. An array cannot tell such a write from one of
  // the SNMP files, which use the same bytes.
  void acceptPairEdits();

  // Makes these the groups, if their drives are there and none is wanted twice. A group that has
  // logical units must still hold them; those of a group that goes are deleted.
  Status replaceGroups(Groups wanted);

  // Creates an unformatted LU, if its number is free and its group has room.
  Status defineLu(int lun, Lu lu);

  const Groups& groups() const { return groups_; }
  const std::map<int, Lu>& lus() const { return lus_; }
  Lu& lu(int lun) { return lus_.at(lun); }  // throws when it is not defined, which refuses a write
  const Lu* findLu(int lun) const;
  std::vector<int> lusOf(int group) const;
  std::optional<int> parentOf(int lun) const;
  uint64_t usedBlocks(int group) const;
  uint64_t freeBlocks(int group) const;
  int maxLus() const;

  std::map<int, Pairing> pairs;        // by LU
  std::map<int, Mirrored> mirrored;    // by primary
  int mirrorsPerLu = 14;               // the most that a KX440 allows
  std::array<Turbo, 2> turbo;          // by controller
  std::array<Turbo, 2> reservedTurbo;  // becomes current at a reboot
  int formatStep = 0;                  // in 65536ths: what a status read adds to running formats
  uint32_t formatTimeLeft = 0;         // of a KX440's format list

 private:
  void measure(Group& group) const;
  void setInUse(const Groups& groups, bool inUse);

  Array& array_;
  Drives& drives_;
  Groups groups_;
  std::map<int, Lu> lus_;
  std::vector<std::function<void(const std::set<int>&)>> deletionListeners_;
};

}  // namespace sim
