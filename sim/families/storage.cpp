#include "sim/families/storage.h"

#include <algorithm>
#include <set>

#include "sim/families/storage/pages.h"

namespace sim {
namespace {

int dataDrives(const Storage::Group& group, Model model) {
  const int all = group.width * group.depth;
  if (group.level == (model == KX220 ? 0 : 128)) return all;
  return group.level == 1 || group.level == 129 ? all / 2 : all - group.depth;
}

}  // namespace

std::vector<Position> Storage::Group::members() const {
  std::vector<Position> positions;
  for (int down = 0; down < depth; ++down) {
    for (int across = 0; across < width; ++across) positions.push_back({row + down, port + across});
  }
  return positions;
}

Storage::Storage(Array& array) : array_(array), drives_(array.family<Drives>()) {
  serveRaidGroups(array, *this);
  serveLuDefinitions(array, *this);
  serveLuTable(array, *this);
  serveFormatting(array, *this);
  serveTurboLus(array, *this);
  if (array.profile().model() == KX220) return;
  serveIntegratedLus(array, *this);
  servePairs(array, *this);
}

Storage::Group& Storage::addGroup(int number, Group group) {
  for (const Position position : group.members()) {
    if (!drives_.find(position)) drives_.mount(position);
    drives_.setInUse(position, true);
  }
  measure(group);
  return groups_[number] = group;
}

Storage::Lu& Storage::addLu(int lun, Lu lu) {
  if (!groups_.contains(lu.group)) addGroup(lu.group, {.row = lu.group});
  if (lu.capacity == 0) lu.capacity = saturated(freeBlocks(lu.group));
  return lus_[lun] = std::move(lu);
}

Status Storage::defineLu(int lun, Lu lu) {
  const bool possible = lun < maxLus() && !lus_.contains(lun) && groups_.contains(lu.group);
  if (!possible || std::max(lu.capacity, 1U) > freeBlocks(lu.group)) return invalidFieldInData();
  lu.currentController = lu.defaultController;
  lu.condition = kUnformatted;
  lu.format.state = Format::kNotStarted;
  addLu(lun, std::move(lu));
  return {};
}

void Storage::deleteLus(const std::set<int>& luns) {
  std::set<int> gone;
  for (const int lun : luns) {
    if (lus_.erase(lun) != 0) gone.insert(lun);
  }
  if (gone.empty()) return;
  for (auto& [number, other] : lus_) {
    std::erase_if(other.children, [&](int child) { return gone.contains(child); });
  }
  std::erase_if(pairs, [&](const auto& end) {
    return gone.contains(end.first) || gone.contains(end.second.partner);
  });
  std::erase_if(mirrored, [&](const auto& primary) { return gone.contains(primary.first); });
  for (auto& [primary, set] : mirrored) {
    std::erase_if(set.mirrors, [&](const auto& mirror) { return gone.contains(mirror.lun); });
  }
  for (const auto& listener : deletionListeners_) listener(gone);
}

void Storage::onLusDeleted(std::function<void(const std::set<int>&)> listener) {
  deletionListeners_.push_back(std::move(listener));
}

void Storage::startFormat(int lun) {
  lu(lun).condition = kUnformatted;
  lu(lun).format = {.state = Format::kRunning};
}

void Storage::finishFormat(int lun) {
  lu(lun).condition = kNormal;
  lu(lun).format.state = Format::kDone;
}

void Storage::failFormat(int lun, int senseKey, int senseCode) {
  lu(lun).format.state = Format::kFailed;
  lu(lun).format.sense = check(senseKey, senseCode).sense.slice(0, 16);
}

void Storage::acceptPairEdits() { servePairEdits(array_, *this); }

Status Storage::replaceGroups(Groups wanted) {
  std::set<Position> ours;
  for (const auto& [number, group] : groups_) {
    for (const Position position : group.members()) ours.insert(position);
  }
  std::set<Position> taken;
  for (auto& [number, group] : wanted) {
    for (const Position position : group.members()) {
      const bool available =
          drives_.isFree(position) || (ours.contains(position) && drives_.find(position));
      if (!available || !taken.insert(position).second) return invalidFieldInData();
    }
    measure(group);
    if (group.blocks < usedBlocks(number)) return invalidFieldInData();
  }

  std::set<int> going;
  for (const auto& [number, group] : groups_) {
    if (wanted.contains(number)) continue;
    for (const int lun : lusOf(number)) going.insert(lun);
  }
  deleteLus(going);
  setInUse(groups_, false);
  groups_ = std::move(wanted);
  setInUse(groups_, true);
  return {};
}

const Storage::Lu* Storage::findLu(int lun) const {
  const auto found = lus_.find(lun);
  return found == lus_.end() ? nullptr : &found->second;
}

std::vector<int> Storage::lusOf(int group) const {
  std::vector<int> numbers;
  for (const auto& [lun, lu] : lus_) {
    if (lu.group == group) numbers.push_back(lun);
  }
  return numbers;
}

std::optional<int> Storage::parentOf(int lun) const {
  for (const auto& [parent, lu] : lus_) {
    if (std::ranges::count(lu.children, lun) != 0) return parent;
  }
  return std::nullopt;
}

uint64_t Storage::usedBlocks(int group) const {
  uint64_t used = 0;
  for (const int lun : lusOf(group)) used += lus_.at(lun).capacity;
  return used;
}

uint64_t Storage::freeBlocks(int group) const {
  const uint64_t blocks = groups_.at(group).blocks;
  return blocks - std::min(blocks, usedBlocks(group));
}

int Storage::maxLus() const {
  if (array_.profile().model() == KX440) return 512;
  return array_.profile().lu128() ? 128 : 64;
}

void Storage::measure(Group& group) const {
  constexpr uint64_t kBlocksPerGigabyte = 2 * 1024 * 1024;
  uint32_t lastLba = UINT32_MAX;
  for (const Position position : group.members()) {
    lastLba = std::min(lastLba, drives_.find(position)->lastLba);
  }
  if (group.lastLba == 0) group.lastLba = lastLba;
  const uint64_t perDrive = uint64_t{group.lastLba} + 1;
  if (group.blocks == 0) group.blocks = perDrive * dataDrives(group, array_.profile().model());
  if (group.minimumCapacity == 0) {
    group.minimumCapacity = static_cast<int>(perDrive / kBlocksPerGigabyte);
  }
}

void Storage::setInUse(const Groups& groups, bool inUse) {
  for (const auto& [number, group] : groups) {
    for (const Position position : group.members()) {
      if (drives_.find(position)) drives_.setInUse(position, inUse);
    }
  }
}

}  // namespace sim
