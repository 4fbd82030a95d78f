// Host access on a KX440: host groups (3E35), their options (3E18), the LU mapping (3E80) and the
// registered hosts (3E81, and the security blocks of 3E83). Other models serve none of it.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/array.h"

namespace sim {

// A new array has group 0 of every port, named "G000", no hosts, and security and mapping off.
class HostAccess {
 public:
  static constexpr int kNotMapped = 0xFFFF;
  static constexpr int kNoGroup = -1;

  struct Group {
    bool valid = false;
    std::string name;
    std::array<uint32_t, 4> options{};  // option 1, the two words of option 2, option 3
    std::vector<int> lus = std::vector<int>(256, kNotMapped);  // by LUN
  };

  struct Host {
    Image nodeName = Image(8);
    Image portName = Image(8);
    Image bitmap = Image(64);
    std::string nickname;
    int flag = 0;  // 2 registered, 3 in a group too
    int group = 0;
  };

  struct Port {
    int lipMode = 0;
    uint32_t commonOption = 0;
    int lunSecurity = 0;
    int checkLevel = 0;
    int groupSecurity = 0;
    int hostCount = 0;
    std::array<Group, 128> groups;
    std::array<Host, 128> hosts;
  };

  explicit HostAccess(Array& array);

  Port& port(int ctl, int number) { return ports_.at(static_cast<size_t>(2 * ctl + number)); }
  Group& group(int ctl, int number, size_t index) { return port(ctl, number).groups.at(index); }

  // Seeding. Each switches on what it needs, be it the port's host-group security or the mapping
  // mode, but no option of the microcode. Names are given as hexadecimal digits.
  Group& addGroup(int ctl, int number, size_t index, std::string name);
  Host& addHost(int ctl, int number, std::string_view nodeName, std::string_view portName,
                int group = kNoGroup);
  void map(int ctl, int number, size_t index, size_t lun, int lu);

  // Takes logical units that no longer exist out of the mapping.
  void unmap(const std::set<int>& lus);

  int mappingMode = 0;
  int controlFlag = 0;

 private:
  int securitySwitches() const;

  void renderGroups(Image& body) const;
  void renderOptions(Image& body) const;
  void renderMapping(Image& body) const;
  void renderPermissions(Image& body, size_t firstBlock) const;
  void renderHosts(Image& body) const;

  Status applyGroups(const Image& body);
  Status applyOptions(const Image& body);
  Status applyMapping(const Image& body);
  Status applyPermissions(const Image& body, size_t firstBlock);
  Status applyHosts(const Image& body);

  std::vector<Port> ports_;  // by 2 x controller + port
};

}  // namespace sim
