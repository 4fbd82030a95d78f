/*
 * Drives the functions for host groups, host options, logical unit mapping and WWN security
 * against a simulated array, and compares return codes with the exact bytes written. A typical
 * test seeds the array through hosts(), makes a call, inspects sent() and reads the record back.
 * The settings depend on each other: a group is mapped after security and mapping mode are on, and
 * deleting a group resets its options and mappings. A refused change must send nothing, so
 * changesSent() is checked after refusals, with clearLog() first where earlier writes would count.
 */
#include "sim/families/host_access.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include <qelm/host_groups.h>
#include <qelm/host_options.h>
#include <qelm/lu_mapping.h>
#include <qelm/wwn_security.h>

#include "api/frame.h"
#include "convert/host_access/host_groups.h"
#include "sim/families/options.h"
#include "support/test_array.h"

namespace qelm::test {
namespace {

// Node and port names differ in their first byte, 20 against 10, so a mix-up of the two shows in
// the page bytes.
constexpr const char* kNode = "20000000C9000001";
constexpr const char* kPort = "10000000C9000001";

// A KX440 with LUN security and LUN management switched on.
class HostArray : public TestArray {
 public:
  explicit HostArray(const char* revision = "0653/A") : TestArray({.revision = revision}) {
    options().enable(2);
    options().enable(10);
  }

  sim::Options& options() { return (*this)->family<sim::Options>(); }
  sim::HostAccess& hosts() { return (*this)->family<sim::HostAccess>(); }
  const sim::Image& sent(sim::PageKey page) { return (*this)->lastWrite(page).body; }
};

// A record on the heap, every byte of it set.
template <class Record>
std::unique_ptr<Record> filled(int byte = 0) {
  // Going through memset gives padding a known value too, so Record must be trivially copyable. A
  // fill of 0xFF turns every int into -1, which the mappings use for no logical unit.
  auto record = std::make_unique<Record>();
  std::memset(record.get(), byte, sizeof(Record));
  return record;
}

template <class Record>
std::unique_ptr<Record> readWith(KXResult (*function)(const char*, Record*)) {
  // The 0x55 pattern makes a field that the function forgets to set stand out, where a zeroed
  // record could hide it.
  auto record = filled<Record>(0x55);
  EXPECT_EQ(function(kUnit, record.get()), 0U);
  return record;
}

// Controller 1, port 0 has security on and one host, in group 5.
std::unique_ptr<WWNHGInformation> oneHost() {
  auto hosts = filled<WWNHGInformation>();
  hosts->ctl[1].port[0].security = 1;
  hosts->ctl[1].port[0].wwn_count = 1;
  // The node name is partly in lower case on purpose: it must come back in upper case. The
  // nickname fills its eight characters exactly, leaving index 8 for the terminator.
  hosts->ctl[1].port[0].wwn[0] = {"20000000c9000001", "10000000C9000001", 3, 5, "db host1"};
  return hosts;
}

TEST(HostAccess, ANewGroupIsMappedOnceSecurityAndMappingAreOn) {
  HostArray array;
  const HGConfig web{"web"};
  ASSERT_EQ(KX_CreateHG(kUnit, 1, 0, 5, &web), 0U);
  // A group takes 32 bytes and a port 128 groups, after a 16-byte header. Controller 1, port 0 is
  // the third port: 16 + 2 * 4096 + 5 * 32 = 8368. The first byte marks the group valid and the
  // name starts at byte 8.
  EXPECT_EQ(array.sent(0x3E35).hex(8368, 12), "01 00 00 00 00 00 00 00 77 65 62 00");

  const auto mapping = filled<LuMappingHGInfo>(0xFF);
  mapping->lu[0] = 300;
  array->clearLog();
  EXPECT_EQ(KX_CreateHG(kUnit, 1, 0, 5, &web), 1281U);
  // Group 5 exists by now, but its port has no security yet, which gives 1283. Once oneHost() has
  // switched that on, the same call gets as far as 280, because mapping mode is still off.
  EXPECT_EQ(KX_SetLuMappingList(kUnit, 1, 0, 5, 6, mapping.get()), 1283U);
  EXPECT_EQ(array->changesSent(), 0U);
  ASSERT_EQ(KX_SetWWNHGInformation(kUnit, oneHost().get()), 0U);
  EXPECT_EQ(KX_SetLuMappingList(kUnit, 1, 0, 5, 6, mapping.get()), 280U);
  ASSERT_EQ(KX_ChangeMappingMode(kUnit, 1), 0U);
  ASSERT_EQ(KX_SetLuMappingList(kUnit, 1, 0, 5, 6, mapping.get()), 0U);
  // Byte 14 is the mapping mode. It goes out as 01 although the call passed 6, and the later read
  // returns 1 as well.
  EXPECT_EQ(array.sent(0x3E80).hex(13, 3), "10 01 02");
  // An entry takes two bytes and a group 256 entries, so group 5 starts at 16 + 2 * 65536 + 5 *
  // 512 = 133648. Reading from two bytes earlier shows that the neighbour before it and the entry
  // after it stay empty, with 300 as 01 2C between them.
  EXPECT_EQ(array.sent(0x3E80).hex(133646, 6), "FF FF 01 2C FF FF");

  int mode = 0;
  LuMappingHGInfo back{};
  ASSERT_EQ(KX_GetLuMappingList(kUnit, 1, 0, 5, &mode, &back), 0U);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(std::ranges::equal(back.lu, mapping->lu));
  EXPECT_EQ(KX_GetLuMappingList(kUnit, 0, 1, 5, &mode, &back), 1283U);
  // The refused read must not leave the 300 of the previous call in the record.
  EXPECT_EQ(back.lu[0], -1);

  // Eight characters with an apostrophe, a space and a tilde, all of which are allowed in a group
  // name.
  const HGConfig renamed{"Bob's ~8"};
  EXPECT_EQ(KX_ChangeHG(kUnit, 1, 0, 6, &renamed), 1282U);
  ASSERT_EQ(KX_ChangeHG(kUnit, 1, 0, 5, &renamed), 0U);
  const auto list = readWith(KX_GetHGList);
  EXPECT_EQ(list->lun_manage, 1);
  EXPECT_EQ(list->ctl[1].port[0].security, 1);
  EXPECT_EQ(list->ctl[0].port[1].security, 0);
  EXPECT_EQ(list->ctl[1].port[0].hg[5].valid, 1);
  EXPECT_STREQ(list->ctl[1].port[0].hg[5].hgname, "Bob's ~8");
  EXPECT_EQ(list->ctl[1].port[1].hg[127].valid, 0);
}

TEST(HostAccess, EachFunctionHasItsGates) {
  // For a setter, Record is deduced as a const type, so the const is removed before the record is
  // filled. The returned callable builds a fresh zeroed record on each call, and in the delete and
  // init lists zeros mark no group.
  const auto blank = []<class Record>(KXResult (*function)(const char*, Record*)) {
    return [function] { return function(kUnit, filled<std::remove_const_t<Record>>().get()); };
  };
  const HGConfig name{"a"};
  HGOptionInfo options{};
  LuMappingHGInfo mapping{};
  int mode = 0;
  // Where a row pair differs in the group number alone, it shows that group 0 works without the
  // options while group 1 needs them: 257 on old microcode, 283 on newer. Creating and renaming
  // groups depends on the microcode, not on the options.
  const struct {
    std::function<KXResult()> call;
    KXResult onOldMicrocode;
    KXResult withoutOptions;
  } kCases[] = {
      {blank(KX_GetHGList), 257, 0},
      {[&] { return KX_CreateHG(kUnit, 0, 0, 1, &name); }, 257, 0},
      {[&] { return KX_ChangeHG(kUnit, 0, 0, 0, &name); }, 257, 0},
      {blank(KX_DeleteHGList), 257, 0},
      {blank(KX_InitHGList), 257, 0},
      {blank(KX_GetHGOptionAll), 0, 0},
      {blank(KX_SetHGOptionAll), 0, 0},
      {[&] { return KX_GetHGOption(kUnit, 0, 0, 0, &options); }, 0, 0},
      {[&] { return KX_GetHGOption(kUnit, 0, 0, 1, &options); }, 257, 283},
      {[&] { return KX_SetHGOption(kUnit, 0, 0, 1, &options); }, 257, 283},
      {blank(KX_GetPortOption), 0, 0},
      {blank(KX_SetPortOption), 0, 0},
      {blank(KX_GetLuMappingListAll), 0, 0},
      {blank(KX_SetLuMappingListAll), 0, 0},
      {[&] { return KX_GetLuMappingList(kUnit, 0, 0, 0, &mode, &mapping); }, 0, 0},
      {[&] { return KX_GetLuMappingList(kUnit, 0, 0, 1, &mode, &mapping); }, 257, 283},
      {[&] { return KX_SetLuMappingList(kUnit, 0, 0, 1, 0, &mapping); }, 257, 283},
      {[&] { return KX_ChangeMappingMode(kUnit, 0); }, 0, 0},
      {blank(KX_GetWWNInformation), 283, 283},
      {blank(KX_SetWWNInformation), 283, 283},
      {blank(KX_GetWWNHGInformation), 257, 283},
      {blank(KX_SetWWNHGInformation), 257, 283},
  };
  // The array is new for each revision but shared by the rows, so their order matters to what a
  // later row finds.
  for (const std::string revision : {"0559/A", "0651/M", "0652"}) {
    TestArray array{{.revision = revision}};
    for (const auto& row : kCases) {
      SCOPED_TRACE(revision + " row " + std::to_string(&row - kCases));
      const KXResult expected = revision == "0559/A"   ? 279
                                : revision == "0651/M" ? row.onOldMicrocode
                                                       : row.withoutOptions;
      array->clearLog();
      EXPECT_EQ(row.call(), expected);
      EXPECT_TRUE(expected == 0 || array->changesSent() == 0);
      // 279 comes back before the array is sent a single command, unlike the other refusals, which
      // may query it first.
      EXPECT_TRUE(expected != 279 || array->commands().empty());
    }
  }
}

TEST(HostAccess, BadArgumentsAreRefusedBeforeTheUnitIsLookedUp) {
  // No array is set up here, so getting the argument's own code shows that the check does not
  // depend on finding one.
  const TemporaryRoot root;
  const HGConfig name{"a"};
  HGOptionInfo options{};
  LuMappingHGInfo mapping{};
  int mode = 0;
  // One step outside each range in turn: controllers and ports are 0 or 1, groups 0 to 127.
  for (const auto [ctl, port, group] :
       {HostGroupId{-1, 0, 0}, {2, 0, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, -1}, {0, 0, 128}}) {
    EXPECT_EQ(KX_CreateHG(kUnit, ctl, port, group, &name), 258U);
    EXPECT_EQ(KX_ChangeHG(kUnit, ctl, port, group, &name), 258U);
    EXPECT_EQ(KX_GetHGOption(kUnit, ctl, port, group, &options), 258U);
    EXPECT_EQ(KX_SetHGOption(kUnit, ctl, port, group, &options), 258U);
    EXPECT_EQ(KX_GetLuMappingList(kUnit, ctl, port, group, &mode, &mapping), 258U);
    EXPECT_EQ(KX_SetLuMappingList(kUnit, ctl, port, group, 0, &mapping), 258U);
  }
  EXPECT_EQ(KX_GetLuMappingList(kUnit, 0, 0, 0, nullptr, &mapping), 258U);
  EXPECT_EQ(KX_CreateHG(kUnit, 0, 0, 1, nullptr), 258U);
  EXPECT_EQ(KX_SetWWNHGInformation(kUnit, nullptr), 258U);

  // Besides punctuation the list has two control characters, 1F and 7F, and a byte outside ASCII,
  // E9.
  for (const char bad : std::string{"\\/:,;*?\"<>|`\x1F\x7F\xE9"}) {
    const HGConfig config{{'a', bad}};
    EXPECT_EQ(KX_CreateHG(kUnit, 0, 0, 1, &config), 1285U) << bad;
  }
  EXPECT_EQ(KX_CreateHG(kUnit, 0, 0, 1, filled<HGConfig>(0).get()), 1285U);
  // A name made of 'a' throughout has no terminator, which is refused like the empty name above.
  EXPECT_EQ(KX_ChangeHG(kUnit, 0, 0, 1, filled<HGConfig>('a').get()), 1285U);
}

TEST(HostGroups, DeletingIsAllOrNothingAndTakesTheGroupsSettingsAlong) {
  HostArray array;
  array.hosts().addGroup(0, 1, 3, "old").options[0] = 0x800;
  array.hosts().addGroup(0, 1, 4, "kept");
  array.hosts().map(0, 1, 3, 0, 7);
  array.hosts().addHost(0, 1, kNode, kPort, 3);

  DeleteHGList marks{};
  marks.ctl[0].port[1].hg[3] = 1;
  // Just the value 1 marks a group. The 2 is ignored, so group 4 survives.
  marks.ctl[0].port[1].hg[4] = 2;
  marks.ctl[1].port[1].hg[0] = 1;
  marks.ctl[1].port[1].hg[127] = 1;
  // Group 0 cannot be deleted and gives 1284. With that mark gone, the missing group 127 gives
  // 1282, and both times the good mark on group 3 has no effect either.
  EXPECT_EQ(KX_DeleteHGList(kUnit, &marks), 1284U);
  marks.ctl[1].port[1].hg[0] = 0;
  EXPECT_EQ(KX_DeleteHGList(kUnit, &marks), 1282U);
  EXPECT_EQ(array->changesSent(), 0U);

  marks.ctl[1].port[1].hg[127] = 0;
  ASSERT_EQ(KX_DeleteHGList(kUnit, &marks), 0U);
  // Group 3 of the second port sits at 16 + 4096 + 3 * 32 = 4208. Its 32 bytes are zeroed, while
  // group 4 right behind it keeps its valid byte and its name.
  EXPECT_EQ(array.sent(0x3E35).slice(4208, 32), sim::Image(32));
  EXPECT_EQ(array.sent(0x3E35).hex(4240, 9), "01 00 00 00 00 00 00 00 6B");
  EXPECT_EQ(readWith(KX_GetHGOptionAll)->ctl[0].port[1].hg[3].option, 0);
  EXPECT_EQ(readWith(KX_GetLuMappingListAll)->ctl[0].port[1].hg[3].lu[0], -1);
  const WWNHostInfo host = readWith(KX_GetWWNHGInformation)->ctl[0].port[1].wwn[0];
  // A host whose group is gone is read back with flag 2 and group 0.
  EXPECT_EQ(host.hostflag, 2);
  EXPECT_EQ(host.hg_number, 0);  // the page still says 3
}

TEST(HostGroups, OnlyGroupZeroIsInitializedAndItKeepsItsName) {
  HostArray array;
  InitHGList marks{};
  marks.ctl[1].port[0].hg[0] = 1;
  marks.ctl[1].port[0].hg[1] = 1;
  EXPECT_EQ(KX_InitHGList(kUnit, &marks), 1286U);
  marks.ctl[1].port[0].hg[1] = 2;
  // Even group 0 has to be valid before it can be initialized.
  array.hosts().group(1, 0, 0).valid = false;
  EXPECT_EQ(KX_InitHGList(kUnit, &marks), 1282U);
  EXPECT_EQ(array->changesSent(), 0U);

  array.hosts().group(1, 0, 0).valid = true;
  ASSERT_EQ(KX_InitHGList(kUnit, &marks), 0U);
  // The valid byte goes out as 00 with the name G000 still in place. The first port's group 0, at
  // byte 16, was not marked and stays valid.
  EXPECT_EQ(array.sent(0x3E35).hex(8208, 12), "00 00 00 00 00 00 00 00 47 30 30 30");
  EXPECT_EQ(array.sent(0x3E35).u8(16), 1);
  // An invalid group 0 gave 1282 above, so success here shows that the array has it valid again
  // after the write.
  EXPECT_EQ(KX_InitHGList(kUnit, &marks), 0U);
}

TEST(HostGroups, TheWholeTableIsClearedAndWrittenAgain) {
  HostArray array;
  array.hosts().addGroup(1, 1, 127, "last one");
  const auto list = readWith(KX_GetHGList);
  // The two converters are sent straight through the unit here, without the checks of an API
  // function.
  const auto select = [](const ConverterPtr& converter) {
    return withInitializedUnit(kUnit, [&](Unit& unit) { return unit.modeSelect(*converter); });
  };
  ASSERT_EQ(select(HostGroupConverter::createHGAllDelete()), kSuccess);
  // 4 ports * 128 groups * 32 bytes = 16384, the whole table behind the header.
  EXPECT_EQ(array.sent(0x3E35).slice(16), sim::Image(16384));
  ASSERT_EQ(select(HostGroupConverter::createHGListCreate(*list)), kSuccess);
  EXPECT_EQ(array.sent(0x3E35).text(16376, 9), "last one");
  // Both records began as 0x55 throughout, so bytes that the read does not touch compare equal as
  // well.
  EXPECT_EQ(std::memcmp(readWith(KX_GetHGList).get(), list.get(), sizeof *list), 0);
}

TEST(HostOptions, OneGroupChangesOnlyItsSettableBits) {
  HostArray array;
  // The -1 values ask for every bit, so the bytes sent reveal which ones may be changed.
  HGOptionInfo options{0x2000, {-1, -1}, -1};
  EXPECT_EQ(KX_SetHGOption(kUnit, 1, 1, 5, &options), 1283U);
  EXPECT_EQ(array->changesSent(), 0U);

  array.hosts().addGroup(1, 1, 5, "web").options = {0x800, 0x40, 0x80000000, 1};
  ASSERT_EQ(KX_SetHGOption(kUnit, 1, 1, 5, &options), 0U);
  // The first word is replaced outright: 0x800 gives way to 0x2000. The second keeps its 0x40
  // untouched. In the third, 000B076E is settable and joins the old 80000000; in the fourth,
  // 1E000000 joins the old 1.
  EXPECT_EQ(array.sent(0x3E18).hex(6328, 16), "00 00 20 00 00 00 00 40 80 0B 07 6E 1E 00 00 01");
  ASSERT_EQ(KX_GetHGOption(kUnit, 1, 1, 5, &options), 0U);
  EXPECT_EQ(options.option, 0x2000);
  EXPECT_EQ(options.option2[0], 0x40);
  EXPECT_EQ(static_cast<uint32_t>(options.option2[1]), 0x800B076EU);
  EXPECT_EQ(options.option3, 0x1E000001);

  EXPECT_EQ(KX_GetHGOption(kUnit, 1, 0, 5, &options), 1283U);
  EXPECT_EQ(options.option, 0);
}

TEST(HostOptions, AllGroupsAreWrittenWhateverTheSecuritySwitches) {
  HostArray array;
  // The array has security on for controller 0, port 1, while the record claims it for controller
  // 1, port 1. The array's own state must win, both in byte 7 as sent and in the record read back.
  array.hosts().port(0, 1).groupSecurity = 1;
  auto options = filled<HGOption>();
  options->ctl[1].port[1].security = 1;
  options->ctl[1].port[1].hg[127] = {0x1000, {-1, -1}, -1};
  ASSERT_EQ(KX_SetHGOptionAll(kUnit, options.get()), 0U);
  EXPECT_EQ(array.sent(0x3E18).u8(7), 0x02);
  // At 16 bytes a group, group 127 lies 122 * 16 = 1952 bytes behind group 5 of the same port, at
  // 8280, and ends the page.
  EXPECT_EQ(array.sent(0x3E18).hex(8280), "00 00 10 00 00 00 00 00 00 0B 07 6E 1E 00 00 00");

  options = readWith(KX_GetHGOptionAll);
  EXPECT_EQ(options->HostGroupValid, 1);
  EXPECT_EQ(options->ctl[0].port[1].security, 1);
  EXPECT_EQ(options->ctl[1].port[1].security, 0);
  EXPECT_EQ(options->ctl[1].port[1].hg[127].option2[1], 0xB076E);
}

TEST(HostOptions, ThePortsCommonOptionNeedsNewerMicrocode) {
  for (const bool newer : {false, true}) {
    // Two neighbouring revisions, M and L, mark the boundary.
    HostArray array{newer ? "0651/M" : "0651/L"};
    array.hosts().port(1, 0).commonOption = 5;
    PortOption options{};
    options.ctl[1] = {.lip_mode = {-1, 0x2000}, .port_common_opt = {-1, 0}};
    ASSERT_EQ(KX_SetPortOption(kUnit, &options), 0U);
    // A LIP mode of -1 is cut down to E000. Newer microcode also takes the top bit of the common
    // option; older keeps the 5 that the array already had, and the read then reports 0 instead of
    // that 5.
    EXPECT_EQ(array.sent(0x3E18).hex(4168, 8),
              newer ? "E0 00 00 00 80 00 00 00" : "E0 00 00 00 00 00 00 05");
    ASSERT_EQ(KX_GetPortOption(kUnit, &options), 0U);
    EXPECT_EQ(options.ctl[1].lip_mode[0], 0xE000);
    EXPECT_EQ(options.ctl[1].lip_mode[1], 0x2000);
    EXPECT_EQ(options.ctl[1].port_common_opt[0], newer ? INT32_MIN : 0);
  }
}

TEST(LuMappingTable, IsWrittenInModeOneAndClearedInAnyOther) {
  HostArray array;
  array.hosts().port(1, 1).groupSecurity = 1;
  auto table = filled<LuMapping>(0xFF);
  table->mapping_mode = 1;
  table->ctl[1].port[1].hg[127].lu[255] = 511;
  ASSERT_EQ(KX_SetLuMappingListAll(kUnit, table.get()), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(13, 5), "20 01 03 FF FF");
  // The last entry of the table ends at 16 + 262144 = 262160, so these are entries 254 and 255:
  // empty, and 511 as 01 FF.
  EXPECT_EQ(array.sent(0x3E80).hex(262156), "FF FF 01 FF");

  table = readWith(KX_GetLuMappingListAll);
  EXPECT_EQ(table->HostGroupValid, 1);
  EXPECT_EQ(table->ctrl_flag, 0);
  EXPECT_EQ(table->mapping_mode, 1);
  EXPECT_EQ(table->ctl[0].port[0].security, 0);
  EXPECT_EQ(table->ctl[1].port[1].security, 1);
  EXPECT_EQ(table->ctl[1].port[1].hg[127].lu[255], 511);

  table->mapping_mode = 2;
  table->ctl[0].port[0].hg[0].lu[0] = 65536;  // not written, so not refused
  ASSERT_EQ(KX_SetLuMappingListAll(kUnit, table.get()), 0U);
  EXPECT_EQ(array.sent(0x3E80).u8(14), 0);
  // Clearing writes FF bytes, not zeros, because a zero entry would map logical unit 0. The size
  // is 4 ports * 128 groups * 256 entries * 2 bytes.
  EXPECT_TRUE(array.sent(0x3E80).slice(16) == sim::Image(262144, 0xFF));
}

TEST(LuMappingTable, ANumberThatWouldShowAnotherUnitIsRefused) {
  HostArray array;
  array.hosts().mappingMode = 1;
  const auto table = readWith(KX_GetLuMappingListAll);
  // In two bytes 65536 would turn into 0 and -2 into 65534, both of them real numbers. -1 is the
  // one negative value with a meaning.
  for (const int lu : {65536, -2}) {
    table->ctl[1].port[1].hg[0].lu[255] = lu;
    EXPECT_EQ(KX_SetLuMappingListAll(kUnit, table.get()), 258U);
    EXPECT_EQ(KX_SetLuMappingList(kUnit, 1, 1, 0, 0, &table->ctl[1].port[1].hg[0]), 258U);
  }
  EXPECT_EQ(array->changesSent(), 0U);
}

TEST(LuMappingTable, OnlyAChangeOfModeClearsIt) {
  HostArray array;
  array.hosts().map(0, 0, 0, 0, 7);
  array.hosts().controlFlag = 1;
  // Mode 4 counts as on here and goes out as 01, so nothing changes and the 7 stays. The call for
  // the whole table differs: it takes 2 as off.
  ASSERT_EQ(KX_ChangeMappingMode(kUnit, 4), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(14, 4), "01 01 00 07");
  ASSERT_EQ(KX_ChangeMappingMode(kUnit, 0), 0U);
  EXPECT_EQ(array.sent(0x3E80).hex(14, 4), "00 00 FF FF");
}

TEST(WwnSecurity, PermissionsAreWrittenWholeAndLeaveTheGroupsAlone) {
  HostArray array;
  // The constructor enabled option 10. With it installed instead, the permission functions must
  // still work, since they go by option 2.
  array.options().install(10);
  array.hosts().addHost(0, 1, kNode, kPort, 9).nickname = "db";
  auto security = readWith(KX_GetWWNInformation);
  WWNPortInfo& port = security->ctl[0].port[1];
  EXPECT_EQ(security->lun_security_opt, 1);
  EXPECT_EQ(port.permission_count, 1);
  EXPECT_STREQ(port.permission[0].port_name, kPort);

  // The count may be 0 to 128.
  for (const int count : {-1, 129, 256}) {
    port.permission_count = count;
    EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
  }
  port.permission_count = 2;
  // Entry 127 lies far beyond the count of 2, yet its 15-character name is refused: names are
  // checked in the unused entries too.
  port.permission[127].port_name[15] = '\0';
  EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
  port.permission[127].port_name[15] = '0';
  for (char* name : {port.permission[0].node_name, port.permission[0].port_name}) {
    // Index 16 is the terminator's place, so a character there leaves the name open-ended.
    name[16] = '1';
    EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
    name[16] = '\0';
  }
  EXPECT_EQ(array->changesSent(), 0U);

  port.lun_security = 1;
  port.permission[0].lun_security_bitmap[0] = 0xF4;
  port.permission[0].lun_security_bitmap[63] = 0x01;
  security->ctl[1].port[1].security_chk_lv = 1;
  ASSERT_EQ(KX_SetWWNInformation(kUnit, security.get()), 0U);
  const sim::Image& sent = array.sent(0x3E81);
  // The port's head holds lun_security, the count, security_chk_lv and the group security. The
  // last is no part of this record, so the array's 01 has to survive.
  EXPECT_EQ(sent.hex(16416, 4), "01 02 00 01");
  EXPECT_EQ(sent.hex(16432, 17), "20 00 00 00 C9 00 00 01 10 00 00 00 C9 00 00 01 F4");
  // The bitmap's 64 bytes follow the two names, so its last byte is at 16432 + 16 + 63 = 16511.
  // Behind it come the nickname, the flag 03 and group 9, which this write must carry over.
  EXPECT_EQ(sent.hex(16511, 11), "01 64 62 00 00 00 00 00 00 03 09");
  EXPECT_EQ(sent.hex(49216, 4), "00 00 01 00");
  EXPECT_EQ(std::memcmp(readWith(KX_GetWWNInformation).get(), security.get(), sizeof *security), 0);

  array.options().install(2);
  EXPECT_EQ(KX_GetWWNInformation(kUnit, security.get()), 283U);
  // The refusal also empties the record, which held a count of 2.
  EXPECT_EQ(port.permission_count, 0);
}

TEST(WwnSecurity, NoPermissionReachesBeyondTheArraysLogicalUnits) {
  HostArray array{"3653/A"};  // 128 of them
  const auto security = readWith(KX_GetWWNInformation);
  WWNPermInfo& host = security->ctl[0].port[0].permission[0];
  // 128 logical units take 128 / 8 = 16 bytes, so byte 15 is the last one that may have bits set.
  // Byte 16 starts at unit 128.
  host.lun_security_bitmap[15] = 0xFF;
  EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 0U);
  host.lun_security_bitmap[16] = 0x80;
  EXPECT_EQ(KX_SetWWNInformation(kUnit, security.get()), 258U);
}

TEST(WwnSecurity, HostsBeyondTheCountAreBlankedButKeepTheirBitmaps) {
  HostArray array;
  array.options().install(2);
  // This host has node and port names swapped, so the new names written over it are plain to see.
  array.hosts().addHost(1, 0, kPort, kNode);
  array.hosts().addHost(1, 0, kNode, kPort, 9).bitmap[0] = 0x80;
  auto hosts = oneHost();
  // Beyond a count of 1 the entry is not checked, so malformed names and group 999 go unnoticed
  // and are not written.
  hosts->ctl[1].port[0].wwn[1] = {"not", "checked", 3, 999, "a,b"};
  ASSERT_EQ(KX_SetWWNHGInformation(kUnit, hosts.get()), 0U);
  const sim::Image& sent = array.sent(0x3E81);
  EXPECT_EQ(sent.hex(32816, 4), "00 01 00 01");
  EXPECT_EQ(sent.hex(32832, 16), "20 00 00 00 C9 00 00 01 10 00 00 00 C9 00 00 01");
  EXPECT_EQ(sent.hex(32912, 10), "64 62 20 68 6F 73 74 31 03 05");
  sim::Image blank(128);
  // The second host's 128 bytes become zero except for its bitmap, which starts at byte 16 and
  // still holds the 0x80.
  blank[16] = 0x80;
  EXPECT_EQ(sent.slice(32960, 128), blank);

  hosts = readWith(KX_GetWWNHGInformation);
  const WWNHGPortInfo& port = hosts->ctl[1].port[0];
  EXPECT_EQ(hosts->lun_manage, 1);
  EXPECT_EQ(port.security, 1);
  EXPECT_EQ(port.wwn_count, 1);
  EXPECT_STREQ(port.wwn[0].node_name, kNode);
  EXPECT_STREQ(port.wwn[0].wname, "db host1");
  EXPECT_EQ(port.wwn[0].hg_number, 5);
}

TEST(WwnSecurity, TheFibrePortPageShowsTheSameHosts) {
  HostArray array;
  ASSERT_EQ(KX_SetWWNHGInformation(kUnit, oneHost().get()), 0U);
  sim::Image fibre = array->page(0x3E83).read({});
  EXPECT_EQ(fibre.hex(32944, 4), "00 01 00 00");
  EXPECT_EQ(fibre.hex(32960, 8), "20 00 00 00 C9 00 00 01");

  // Byte 32967 is the last of the eight node name bytes. Changing it through this page must show
  // up in the host list, with the group number kept.
  fibre.put8(32967, 0x02);
  ASSERT_FALSE(array->page(0x3E83).write({}, fibre).failed());
  const WWNHostInfo host = readWith(KX_GetWWNHGInformation)->ctl[1].port[0].wwn[0];
  EXPECT_STREQ(host.node_name, "20000000C9000002");
  EXPECT_EQ(host.hg_number, 5);
}

TEST(WwnSecurity, AFaultyHostIsRefused) {
  using Port = WWNHGPortInfo;
  // Node name faults give 1287, port name faults 1288 and nickname faults 1285; a letter outside
  // hexadecimal, a wrong count, flag or group gives 258. Group -1 is accepted, and with flag 2 the
  // group number is not checked at all.
  const struct {
    void (*spoil)(Port&);
    KXResult expected;
  } kCases[] = {
      {[](Port& p) { p.wwn_count = -1; }, 258},
      {[](Port& p) { p.wwn_count = 256; }, 258},
      {[](Port& p) { std::memset(p.wwn[0].node_name, '0', 16); }, 1287},
      {[](Port& p) { p.wwn[0].node_name[16] = '1'; }, 1287},
      {[](Port& p) { p.wwn[0].port_name[15] = '\0'; }, 1288},
      {[](Port& p) { p.wwn[0].port_name[16] = '1'; }, 1288},
      {[](Port& p) { p.wwn[0].port_name[3] = 'G'; }, 258},
      {[](Port& p) { p.wwn[0].hostflag = 0; }, 258},
      {[](Port& p) { p.wwn[0].wname[0] = '*'; }, 1285},
      {[](Port& p) { p.wwn[0].wname[8] = 'x'; }, 1285},
      {[](Port& p) { p.wwn[0].hg_number = 256; }, 258},
      {[](Port& p) { p.wwn[0].hg_number = -2; }, 258},
      {[](Port& p) { p.wwn[0].hg_number = -1; }, 0},
      {[](Port& p) { p.wwn[0].hg_number = 256, p.wwn[0].hostflag = 2; }, 0},
      {[](Port& p) { p.wwn[0].wname[0] = '\0'; }, 0},
  };
  HostArray array;
  for (const auto& row : kCases) {
    SCOPED_TRACE(&row - kCases);
    // Each row spoils a fresh record, so faults do not add up.
    const auto hosts = oneHost();
    row.spoil(hosts->ctl[1].port[0]);
    array->clearLog();
    EXPECT_EQ(KX_SetWWNHGInformation(kUnit, hosts.get()), row.expected);
    EXPECT_EQ(array->changesSent() > 0, row.expected == 0);
  }
}

}  // namespace
}  // namespace qelm::test
