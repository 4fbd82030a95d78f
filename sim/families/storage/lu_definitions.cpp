#include "sim/families/storage/pages.h"

namespace sim {
namespace {

using Lu = Storage::Lu;

void renderDefinition(const Lu& lu, Image& body) {
  body.put8(2, lu.currentController << 4 | lu.defaultController);
  body.put8(4, lu.group);
  body.put32(8, lu.capacity);
  body.put16(12, lu.staging);
}

// The size that is sent is the new total.
Status expand(Storage& storage, Lu& lu, uint32_t capacity) {
  if (capacity < lu.capacity || capacity - lu.capacity > storage.freeBlocks(lu.group)) {
    return invalidFieldInData();
  }
  lu.capacity = capacity;
  return {};
}

// Each kind of request takes its own fields alone; the host sends 0 in some of the others.
Status applyDefinition(Storage& storage, int lun, const Image& body) {
  const bool set = body.bit(2, 7);
  const bool extend = body.bit(3, 6);
  const bool remove = body.bit(3, 5);
  const Lu sent{.group = body.u8(4),
                .capacity = body.u32(8),
                .staging = body.u16(12),
                .defaultController = body.u8(2) & 0x07};
  if (set && !extend && !remove) return storage.defineLu(lun, sent);

  Lu& lu = storage.lu(lun);
  if (set && extend) return expand(storage, lu, sent.capacity);
  if (set) {
    storage.deleteLu(lun);
  } else if (body.bit(2, 3)) {
    lu.defaultController = lu.currentController = sent.defaultController;
  } else {
    lu.staging = sent.staging;
  }
  return {};
}

Status reallocate(Storage& storage, int lun, int newLun, uint32_t capacity) {
  const Lu old = storage.lu(lun);
  const bool numberIsFree = newLun == lun || (newLun < storage.maxLus() && !storage.findLu(newLun));
  if (!numberIsFree || capacity > storage.freeBlocks(old.group) + old.capacity) {
    return invalidFieldInData();
  }
  storage.deleteLu(lun);
  return storage.defineLu(newLun, {old.group, capacity, old.staging, old.defaultController});
}

Status applyReallocation(Storage& storage, const Image& body) {
  const int lun = body.u16(8);
  switch (body.u8(7)) {
    case 0: storage.lu(lun).valid = Storage::kInvalidated; return {};
    case 1: return reallocate(storage, lun, body.u16(14), body.u32(10));
    case 2: storage.lu(lun).valid = Storage::kValid; return {};
    default: return invalidFieldInData();
  }
}

}  // namespace

void serveLuDefinitions(Array& array, Storage& storage) {
  array.addPage(0x31, 16)
      .onRead([&storage](const Command& command, Image& body) {
        if (const Lu* lu = storage.findLu(command.lun)) renderDefinition(*lu, body);
      })
      .onWrite([&storage](const Command& command, const Image& body) {
        return applyDefinition(storage, command.lun, body);
      });

  array.addPage(0x37, 16)
      .onRead([&storage](const Command& command, Image& body) {
        const Lu* lu = storage.findLu(command.lun);
        body.put8(2, lu ? lu->condition : Storage::kUndefined);
      })
      .onWrite([&storage](const Command& command, const Image& body) {
        storage.lu(command.lun).condition = body.u8(2) & 0x0F;
        if (storage.lu(command.lun).condition == Storage::kUndefined) storage.deleteLu(command.lun);
        return Status{};
      });

  if (array.profile().model() != KX440) return;
  array.addPage(0x3E36, 32).onWrite([&storage](const Command&, const Image& body) {
    return applyReallocation(storage, body);
  });
}

}  // namespace sim
