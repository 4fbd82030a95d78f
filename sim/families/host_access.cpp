/*
 * Keeps host groups, hosts and LU mapping of a KX440 in one table of ports, and translates between
 * that table and five pages. A read renders its fields from the table. A write is first checked
 * for its size and then copied field by field into the table, so a change made through one page or
 * by a seeding method shows wherever else the same field is served. Logical units that Storage
 * deletes leave the mapping. Controller and port are flattened into one index p from 0 to 3.
 */
#include "sim/families/host_access.h"

#include <algorithm>
#include <utility>

#include "sim/families/storage.h"

namespace sim {
namespace {

constexpr size_t kPorts = 4;
constexpr size_t kGroups = 128;
constexpr size_t kHosts = 128;
constexpr size_t kLuns = 256;

constexpr int kRegistered = 2;
constexpr int kInGroup = 3;

// Where the entries of port p (2 x controller + port) lie.
constexpr size_t groupEntry(size_t p, size_t g) { return 16 + 4096 * p + 32 * g; }
// A block is a head of 16 bytes and 128 groups of 16 bytes, 2064 in all, and 16 more bytes lie
// before the second controller's blocks. The blocks thus start at 24, 2088, 4168 and 6232, and the
// last one ends at 8296, the size of the page.
constexpr size_t optionBlock(size_t p) { return 24 + 4144 * (p / 2) + 2064 * (p % 2); }
constexpr size_t optionWord(size_t p, size_t g, size_t word) {
  return optionBlock(p) + 16 + 16 * g + 4 * word;
}
// 256 LUNs of 2 bytes make 512 bytes a group, and 128 groups make 65536 a port. Port 1, group 2,
// LUN 3 lies at 16 + 65536 + 1024 + 6 = 66582.
constexpr size_t mappingSlot(size_t p, size_t g, size_t lun) {
  return 16 + 65536 * p + 512 * g + 2 * lun;
}

// 3E81 and 3E83 have the same security blocks, from different offsets on.
constexpr size_t kBlocksOf3E81 = 16;
// Four blocks from here end at 65744, which leaves the last 2256 bytes of the page untouched.
constexpr size_t kBlocksOf3E83 = 144;
constexpr size_t securityBlock(size_t first, size_t p) { return first + 16400 * p; }
// The two names and the bitmap fill the first 80 bytes of an entry on both pages; 3E81 goes on
// with nickname, flag and group at 80, 88 and 89.
constexpr size_t hostEntry(size_t block, size_t k) { return block + 16 + 128 * k; }

// A group that is deleted or reset loses its options, its mapping and its hosts.
void reset(HostAccess::Port& port, size_t g) {
  port.groups[g] = {};
  for (HostAccess::Host& host : port.hosts) {
    // The group number stays in the entry; the flag alone tells that the host has left the group.
    if (host.flag == kInGroup && std::cmp_equal(host.group, g)) host.flag = kRegistered;
  }
}

}  // namespace

HostAccess::HostAccess(Array& array) {
  // On other models ports_ stays empty, so port() and the methods built on it throw.
  if (array.profile().model() != KX440) return;
  ports_.resize(kPorts);
  for (Port& each : ports_) each.groups[0] = {.valid = true, .name = "G000"};
  array.family<Storage>().onLusDeleted([this](const std::set<int>& lus) { unmap(lus); });

  // The inner handlers copy render, apply and size because they outlive this constructor. The size
  // check lets the apply methods read up to the last entry without range checks of their own.
  const auto serve = [&](PageKey key, size_t size, auto render, auto apply) {
    array.addPage(key, size)
        .onRead([this, render](const Command&, Image& body) { (this->*render)(body); })
        .onWrite([this, apply, size](const Command&, const Image& body) {
          return body.size() == size ? (this->*apply)(body) : invalidFieldInData();
        });
  };
  serve(0x3E35, 16400, &HostAccess::renderGroups, &HostAccess::applyGroups);
  serve(0x3E18, 8296, &HostAccess::renderOptions, &HostAccess::applyOptions);
  serve(0x3E80, 262160, &HostAccess::renderMapping, &HostAccess::applyMapping);
  serve(0x3E81, 65616, &HostAccess::renderHosts, &HostAccess::applyHosts);

  // The rest of this page belongs to the fibre ports.
  constexpr size_t kFibrePageSize = 68000;
  array.addPage(0x3E83, kFibrePageSize)
      .onRead([this](const Command&, Image& body) { renderPermissions(body, kBlocksOf3E83); })
      .onWrite([this](const Command&, const Image& body) {
        if (body.size() != kFibrePageSize) return invalidFieldInData();
        return applyPermissions(body, kBlocksOf3E83);
      });
}

// Replaces the whole group, so options and mapping given to it before are lost. Group 0 exists
// from the start and does not switch security on.
HostAccess::Group& HostAccess::addGroup(int ctl, int number, size_t index, std::string name) {
  if (index != 0) port(ctl, number).groupSecurity = 1;
  return group(ctl, number, index) = {.valid = true, .name = std::move(name)};
}

// hostCount is the next free slot. Without a group the host gets flag 2 and group 0, since max(-1,
// 0) is 0; with group 5 it gets flag 3 and group 5. An explicit group 0 counts as a group and
// switches security on.
HostAccess::Host& HostAccess::addHost(int ctl, int number, std::string_view nodeName,
                                      std::string_view portName, int group) {
  Port& owner = port(ctl, number);
  if (group != kNoGroup) owner.groupSecurity = 1;
  Host& host = owner.hosts.at(static_cast<size_t>(owner.hostCount++));
  return host = {.nodeName = Image::fromHex(nodeName),
                 .portName = Image::fromHex(portName),
                 .flag = group == kNoGroup ? kRegistered : kInGroup,
                 .group = std::max(group, 0)};
}

void HostAccess::map(int ctl, int number, size_t index, size_t lun, int lu) {
  mappingMode = 1;
  group(ctl, number, index).lus.at(lun) = lu;
}

void HostAccess::unmap(const std::set<int>& lus) {
  for (Port& each : ports_) {
    for (Group& hosts : each.groups) {
      std::ranges::replace_if(
          hosts.lus, [&](int lu) { return lus.contains(lu); }, kNotMapped);
    }
  }
}

// Controller 0 has bits 0 and 1, controller 1 has bits 4 and 5: security on for p = 1 and p = 2
// gives 0x02 | 0x10 = 0x12.
int HostAccess::securitySwitches() const {
  int switches = 0;
  for (size_t p = 0; p < kPorts; ++p) {
    if (ports_[p].groupSecurity != 0) switches |= 1 << (4 * (p / 2) + p % 2);
  }
  return switches;
}

void HostAccess::renderGroups(Image& body) const {
  body.put8(8, securitySwitches());
  for (size_t p = 0; p < kPorts; ++p) {
    for (size_t g = 0; g < kGroups; ++g) {
      body.put8(groupEntry(p, g), ports_[p].groups[g].valid);
      body.putText(groupEntry(p, g) + 8, 8, ports_[p].groups[g].name);
    }
  }
}

// Group 0 cannot go: written as not valid, it is reset.
Status HostAccess::applyGroups(const Image& body) {
  for (size_t p = 0; p < kPorts; ++p) {
    for (size_t g = 0; g < kGroups; ++g) {
      Group& stored = ports_[p].groups[g];
      const bool valid = body.u8(groupEntry(p, g)) != 0;
      // Has to come before the next two lines, as it clears valid and name too. Group 0 then turns
      // valid again, without its old options, mapping and hosts.
      if (stored.valid && !valid) reset(ports_[p], g);
      stored.valid = valid || g == 0;
      stored.name = body.text(groupEntry(p, g) + 8, 8);
    }
  }
  return {};
}

void HostAccess::renderOptions(Image& body) const {
  body.put8(7, securitySwitches());
  for (size_t p = 0; p < kPorts; ++p) {
    body.put16(optionBlock(p), ports_[p].lipMode);
    body.put32(optionBlock(p) + 4, ports_[p].commonOption);
    for (size_t g = 0; g < kGroups; ++g) {
      size_t word = 0;
      for (uint32_t option : ports_[p].groups[g].options) {
        body.put32(optionWord(p, g, word++), option);
      }
    }
  }
}

Status HostAccess::applyOptions(const Image& body) {
  for (size_t p = 0; p < kPorts; ++p) {
    ports_[p].lipMode = body.u16(optionBlock(p));
    ports_[p].commonOption = body.u32(optionBlock(p) + 4);
    for (size_t g = 0; g < kGroups; ++g) {
      size_t word = 0;
      for (uint32_t& option : ports_[p].groups[g].options) {
        option = body.u32(optionWord(p, g, word++));
      }
    }
  }
  return {};
}

void HostAccess::renderMapping(Image& body) const {
  body.put8(13, securitySwitches());
  body.put8(14, mappingMode);
  body.put8(15, controlFlag);
  for (size_t p = 0; p < kPorts; ++p) {
    for (size_t g = 0; g < kGroups; ++g) {
      const std::vector<int>& lus = ports_[p].groups[g].lus;
      for (size_t lun = 0; lun < kLuns; ++lun) body.put16(mappingSlot(p, g, lun), lus[lun]);
    }
  }
}

// Takes the mapping of groups that are not valid as well. An unmapped LUN is 0xFFFF on the page
// and in the table, so it survives being read and written back.
Status HostAccess::applyMapping(const Image& body) {
  mappingMode = body.u8(14);
  controlFlag = body.u8(15);
  for (size_t p = 0; p < kPorts; ++p) {
    for (size_t g = 0; g < kGroups; ++g) {
      std::vector<int>& lus = ports_[p].groups[g].lus;
      for (size_t lun = 0; lun < kLuns; ++lun) lus[lun] = body.u16(mappingSlot(p, g, lun));
    }
  }
  return {};
}

void HostAccess::renderPermissions(Image& body, size_t firstBlock) const {
  for (size_t p = 0; p < kPorts; ++p) {
    const size_t block = securityBlock(firstBlock, p);
    body.put8(block, ports_[p].lunSecurity);
    body.put8(block + 1, ports_[p].hostCount);
    body.put8(block + 2, ports_[p].checkLevel);
    for (size_t k = 0; k < kHosts; ++k) {
      const Host& host = ports_[p].hosts[k];
      body.put(hostEntry(block, k), host.nodeName);
      body.put(hostEntry(block, k) + 8, host.portName);
      body.put(hostEntry(block, k) + 16, host.bitmap);
    }
  }
}

Status HostAccess::applyPermissions(const Image& body, size_t firstBlock) {
  // All four counts are checked before anything is stored, so a refused page changes nothing. The
  // byte could say 255, but a port has 128 entries.
  for (size_t p = 0; p < kPorts; ++p) {
    const int count = body.u8(securityBlock(firstBlock, p) + 1);
    if (std::cmp_greater(count, kHosts)) return invalidFieldInData();
  }
  for (size_t p = 0; p < kPorts; ++p) {
    const size_t block = securityBlock(firstBlock, p);
    ports_[p].lunSecurity = body.u8(block);
    ports_[p].hostCount = body.u8(block + 1);
    ports_[p].checkLevel = body.u8(block + 2);
    // Copies every entry, whatever the count says. A write through 3E83 gives a slot new names but
    // leaves its nickname, flag and group.
    for (size_t k = 0; k < kHosts; ++k) {
      Host& host = ports_[p].hosts[k];
      host.nodeName = body.slice(hostEntry(block, k), 8);
      host.portName = body.slice(hostEntry(block, k) + 8, 8);
      host.bitmap = body.slice(hostEntry(block, k) + 16, 64);
    }
  }
  return {};
}

void HostAccess::renderHosts(Image& body) const {
  renderPermissions(body, kBlocksOf3E81);
  for (size_t p = 0; p < kPorts; ++p) {
    const size_t block = securityBlock(kBlocksOf3E81, p);
    body.put8(block + 3, ports_[p].groupSecurity);
    for (size_t k = 0; k < kHosts; ++k) {
      const Host& host = ports_[p].hosts[k];
      body.putText(hostEntry(block, k) + 80, 8, host.nickname);
      body.put8(hostEntry(block, k) + 88, host.flag);
      body.put8(hostEntry(block, k) + 89, host.group);
    }
  }
}

// This is the only page that sets host-group security; the other three just show it.
Status HostAccess::applyHosts(const Image& body) {
  // Goes first because it can still refuse the page, and then nothing has been stored yet.
  if (Status status = applyPermissions(body, kBlocksOf3E81); status.failed()) return status;
  for (size_t p = 0; p < kPorts; ++p) {
    const size_t block = securityBlock(kBlocksOf3E81, p);
    ports_[p].groupSecurity = body.u8(block + 3);
    for (size_t k = 0; k < kHosts; ++k) {
      Host& host = ports_[p].hosts[k];
      host.nickname = body.text(hostEntry(block, k) + 80, 8);
      host.flag = body.u8(hostEntry(block, k) + 88);
      host.group = body.u8(hostEntry(block, k) + 89);
    }
  }
  return {};
}

}  // namespace sim
