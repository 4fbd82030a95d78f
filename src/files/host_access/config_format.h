// The words of the KX440's "Configuration Information list.", for its writer and its reader.
#pragma once

#include <array>

#include <qelm/host_options.h>

#include "convert/host_access/addresses.h"
#include "convert/host_access/host_options.h"
#include "core/revision.h"

namespace qelm::config_format {

inline constexpr const char* kTitle = "Configuration Information list.";

// Headings, and the lines that end a list.
inline constexpr const char* kCommon = "---- CommonInformation ----";
// The index is the controller number, so the second heading is asked for only when the unit has
// more than one controller.
inline constexpr const char* kController[] = {"---- CTL0 ----", "---- CTL1 ----"};
inline constexpr const char* kPort[] = {"---- PortA ----", "---- PortB ----"};
inline constexpr const char* kPortOptions = "---- PortOption ----";
// This heading also closes the port options. importPortOption reads up to it and takes it, so
// importHostGroups begins with the line behind it.
inline constexpr const char* kGroupList = "---- HostGroupList ----";
inline constexpr const char* kGroupListEnd = "-- HostGroupListEnd";
inline constexpr const char* kGroup = "---- HostGroupInformation ----";
inline constexpr const char* kGroupEnd = "-- HostGroupInformationEnd";
inline constexpr const char* kGroupOptions = "---- HostGroupOption ----";
inline constexpr const char* kConnectionMode2 = "Host Connection Mode 2";
// It closes the switches under "Host Connection Mode 2" in the same way, and importLuMapping goes
// on with the column heading.
inline constexpr const char* kMapping = "---- LuMapping ----";
inline constexpr const char* kMappingColumns = "H-LUN      LUN";
// The import compares with this spelling, which has a single blank between the columns. A change
// to the column heading must be made in both constants.
inline constexpr const char* kMappingColumnsAsRead = "H-LUN LUN";
inline constexpr const char* kFibreSecurity = "---- FibreSecurityInformation ----";
inline constexpr const char* kLunManagement = "--- LUNManagementInformation ---";
inline constexpr const char* kHostList = "---- PermissionList ----";
inline constexpr const char* kHostListEnd = "-- PermissionListEnd";

// Keys.
inline constexpr const char* kMappingMode = "MappingMode";
// The key occurs in two places: at the head of a group, and with each host of the LUN management
// section, where it names the group that the host belongs to.
inline constexpr const char* kGroupNumber = "HostGroupNumber";
inline constexpr const char* kGroupName = "HostGroupName";
inline constexpr const char* kConnectionMode1 = "Host Connection Mode 1";
inline constexpr const char* kSecurity = "Security";
inline constexpr const char* kCheckLevel = "SecurityCheckLevel";
// The value holds two words, the node name and then the port name.
inline constexpr const char* kHostNames = "NodeName/PortName";
inline constexpr const char* kLuList = "LUN";
inline constexpr const char* kNickname = "Name";

// Values. A choice has the words for 0 and for 1.
using Choice = std::array<const char*, 2>;
// The position is the value: choiceOf turns "OFF" into false and "ON" into true, so swapping the
// words would invert each setting that uses them.
inline constexpr Choice kOffOn{"OFF", "ON"};
inline constexpr Choice kCheckLevels{"Inquiry", "AllCommand"};
// Stands in place of a group number for a host that is in no group.
inline constexpr const char* kNoGroup = "---";

struct ConnectionMode {
  const char* word;
  int value;
};

// The value goes into the group's `option` as a whole. It is not merged bit by bit, so a group has
// exactly one of these modes.
inline constexpr ConnectionMode kConnectionModes[] = {
    {"Standard Mode", 0},
    {"Open VMS Mode", 0x800},
    {"Wolfpack Mode", 0x1000},
    {"TRESPASS Mode", 0x2000},
};

// The switches of a port, and those of a host group, lie in two words of their record.
using SwitchWords = std::array<int*, 2>;
// Both pairs count from 0, because each indexes the SwitchWords of its own kind of record. The
// compiler does not notice a port switch used with the words of a group; it would change a bit of
// the wrong option.
enum SwitchWord : size_t { kLipWord = 0, kCommonWord = 1, kMode2Word = 0, kMode3Word = 1 };

// The order must match kLipWord and kCommonWord. The pointers lead into `options`, which has to
// outlive them.
inline SwitchWords switchWordsOf(PortOption& options, HostPort at) {
  return {&options.ctl[at.ctl].lip_mode[at.port], &options.ctl[at.ctl].port_common_opt[at.port]};
}

// The order must match kMode2Word and kMode3Word; the first word is the second element of
// `option2`.
inline SwitchWords switchWordsOf(HGOptionInfo& options) {
  return {&options.option2[1], &options.option3};
}

// One line of the file tied to one bit of a record. Bits count from the lowest, so bit 13 of
// kLipWord is the mask 0x2000.
struct Switch {
  const char* key;
  SwitchWord word;
  int bit;
  Revision since{};  // older microcode has no such line

  bool isOn(const SwitchWords& words) const {
    return testBit(static_cast<uint32_t>(*words[word]), bit);
  }
  void set(const SwitchWords& words, bool on) const {
    // The shift is done unsigned because the tables go up to bit 31, which a signed 1 should not
    // be shifted into.
    const auto mask = static_cast<int>(uint32_t{1} << bit);
    *words[word] = on ? *words[word] | mask : *words[word] & ~mask;
  }
};

// clang-format off
inline constexpr Switch kPortSwitches[] = {
    {"Reset/LIP Mode(Signal)",               kLipWord,    13},
    {"Reset/LIP Mode(Process)",              kLipWord,    14},
    {"LIP Port All Reset Mode",              kLipWord,    15},
    {"Read Frame Min 128 Byte Mode",         kCommonWord, 31, kPortCommonOptionSince},
};

// For example, "NACA Mode" set to ON puts 0x8 into `option2[1]`, and "Reserve Mode" puts 0x8000000
// into `option3`.
inline constexpr Switch kGroupSwitches[] = {
    {"No_RSV_Conf Mode",                     kMode2Word,  19, "x653/C"},
    {"ftServer Connection Mode 2",           kMode2Word,  17},
    {"VJT Read Command Reject Mode",         kMode2Word,  16},
    {"UA(06/2A00) suppress Mode",            kMode2Word,  10},
    {"ZOKAR Mode",                           kMode2Word,   9},
    {"WUBO Mode",                            kMode2Word,   8},
    {"HP Connection Mode 2",                 kMode2Word,   6},
    {"Product ID KX220 Mode",                kMode2Word,   5},
    {"NACA Mode",                            kMode2Word,   3},
    {"SUN Cluster Connection Mode",          kMode2Word,   2},
    {"Persistent RSV Cluster Mode",          kMode2Word,   1},
    {"Target Reset (Bus Device Reset) Mode", kMode3Word,  28},
    {"Reserve Mode",                         kMode3Word,  27},
    {"Logical Unit Reset Mode",              kMode3Word,  26},
    {"Third Party Process Logout Mode",      kMode3Word,  25},
};
// clang-format on

}  // namespace qelm::config_format
