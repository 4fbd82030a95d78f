// Integrated LUs, pairs and turbo LUs, and which arrays serve the family's functions.
#include <cstring>

#include <qelm/formatting.h>
#include <qelm/integrated_lus.h>
#include <qelm/pairs.h>
#include <qelm/turbo_lu.h>

#include "storage_array.h"

namespace qelm::test {
namespace {

template <class Record>
std::unique_ptr<Record> readInto(KXResult (*function)(const char*, Record*)) {
  auto record = std::make_unique<Record>();
  // A field that the function does not set keeps its 0x55 and cannot pass for a zero.
  std::memset(record.get(), 0x55, sizeof(Record));
  EXPECT_EQ(function(kUnit, record.get()), 0U);
  return record;
}

// Taking the request by value lets a test write it as a braced list, while the library still gets
// an address.
KXResult integrate(IntegrationLUSet request) { return KX_SetIntegrationLU(kUnit, &request); }
KXResult couple(CouplingLU pair) { return KX_SetCouplingLU(kUnit, &pair); }

TEST(IntegratedLus, AreUnitedListedAndSeparated) {
  // In request the numbers take one byte each on the smaller models, 63 being 3F, and two on the
  // KX440, 511 being 01 FF. tooLarge is the first value that no longer fits.
  const struct {
    sim::Profile profile;
    int child;
    std::string request;
    int tooLarge;
  } models[] = {{kKX330Fibre, 63, "00 03 3F", 256},
                {kKX330With128Lus, 100, "00 03 64", 256},
                {kKX440Fibre, 511, "00 00 00 03 01 FF", 65536}};
  for (const auto& [profile, child, request, tooLarge] : models) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    for (const int lun : {3, 8, child}) array.storage().addLu(lun, {.capacity = 0x30000000});
    // Cut to size, tooLarge + 8 would come out as 8, a logical unit that exists here, and the
    // wrong one would be united.
    EXPECT_EQ(integrate({0, 3, tooLarge + 8}), 258U);
    EXPECT_EQ(integrate({0, tooLarge + 3, 8}), 258U);
    EXPECT_EQ(array->changesSent(), 0U);

    ASSERT_EQ(integrate({0, 3, 8}), 0U);
    // A second request for the same parent adds a child and leaves the first one in place, hence
    // the count of 2 below.
    ASSERT_EQ(integrate({0, 3, child}), 0U);
    EXPECT_EQ(array.sent(0x3E22, 6, 6), request);
    EXPECT_EQ(readInto(KX_IntegrationLUInfo)->unite_info[3].unite_info, 0);  // without the option

    array.enableOption(7);
    const auto info = readInto(KX_IntegrationLUInfo);
    EXPECT_EQ(info->integration_lu, 1);
    const UniteLU& parent = info->unite_info[3];
    // Three logical units of 0x30000000 add up to 0x90000000, which is past the range of a signed
    // 32-bit number.
    EXPECT_THAT(std::tie(parent.unite_info, parent.capacity, parent.child_lu_count),
                FieldsAre(1, 0x90000000, 2));
    // The third entry must have been set to 0 by the call, since the record came in full of 0x55.
    EXPECT_THAT(std::span{parent.child_lun}.first(3), testing::ElementsAre(8, child, 0));
    EXPECT_EQ(info->unite_info[child].unite_info, 2);
    for (const int condition : {2, 3, 7, 4, 5}) {
      array.storage().lu(3).condition = condition;
      // Only a KX440 has conditions 4 and 5 passed on; elsewhere they are reported as status 0.
      const bool known = profile.model() == sim::KX440 || (condition != 4 && condition != 5);
      EXPECT_EQ(readInto(KX_IntegrationLUInfo)->unite_info[3].status, known ? condition : 0);
    }

    ASSERT_EQ(integrate({1, 3, child}), 0U);
    EXPECT_EQ(readInto(KX_IntegrationLUInfo)->unite_info[child].unite_info, 0);
  }
}

TEST(IntegratedLus, BoundTheArraysMemberCount) {
  StorageArray array;
  array.enableOption(7);
  sim::Image& table = array->page(0x3E82).image();
  // Entries are 1056 bytes long and start at byte 16, so logical unit 1 is at 1072 and 2 is at
  // 2128.
  for (const int lun : {1, 2}) table.put8(16 + 1056 * lun, 1);
  table.put16(44 + 1056, 0xFFFF);
  // The member list starts 32 bytes into the entry, and its 1024 bytes end exactly where the next
  // entry begins.
  table.fill(48 + 1056, 1024, 0x11);
  const auto info = readInto(KX_IntegrationLUInfo);
  // The claimed 65535 members are cut to 511, and the entry after them must still be read as a
  // parent with no children.
  EXPECT_EQ(info->unite_info[1].child_lu_count, 511);
  EXPECT_EQ(info->unite_info[2].unite_info, 1);
  EXPECT_EQ(info->unite_info[2].child_lu_count, 0);
}

TEST(Pairs, AreWrittenAndReadBack) {
  for (const auto& profile : {kKX330Fibre, kKX330With128Lus, kKX440Fibre}) {
    SCOPED_TRACE(profile.revision);
    StorageArray array{profile};
    array.storage().acceptPairEdits();
    // 263 would be cut to 7 in one byte. It is refused on the KX440 too, although logical units
    // there go up to 511.
    EXPECT_EQ(couple({5, 6, 2, 263}), 258U);
    EXPECT_EQ(couple({5, 6, -1, 7}), 258U);
    EXPECT_EQ(KX_SetCouplingLU("other", nullptr), 258U);
    EXPECT_TRUE(array->commands().empty());

    ASSERT_EQ(couple({5, 6, 2, 7}), 0U);
    // Entries of 16 bytes follow 8 bytes of header, so logical unit 2 is at 40 and 7 is at 120.
    // Each holds its own value, 0 or 1 for its side of the pair, and its partner's number.
    EXPECT_EQ(array.sent(0x3E06, 40, 3) + " " + array.sent(0x3E06, 120, 3), "05 00 07 06 01 02");
    array.enableOption(8);
    // With option 8 alone the KX440 lists no pair, although one has just been written; it takes
    // option 9 to show it.
    EXPECT_EQ(readInto(KX_GetCouplingInfo)->coupling_num, profile.model() == sim::KX440 ? 0 : 1);

    array.enableOption(9);
    const int last = array.storage().maxLus() - 1;
    // Only this half of the pair is put into the table, so the list below shows 0 for the other
    // half.
    array.storage().pairs[last] = {3, false, last - 1};
    const auto info = readInto(KX_GetCouplingInfo);
    EXPECT_THAT(std::tie(info->plov_lite, info->coupling_num), FieldsAre(1, 2));
    EXPECT_THAT(info->coupling[0], FieldsAre(5, 6, 2, 7));
    EXPECT_THAT(info->coupling[1], FieldsAre(3, 0, last, last - 1));

    ASSERT_EQ(couple({0, 6, 2, 7}), 0U);
    // A 0 for the first logical unit overrides the 6 given for its partner, whose entry goes out
    // with 0 as well.
    EXPECT_EQ(array.sent(0x3E06, 120, 3), "00 01 02");
  }
}

TEST(Mirrors, AreListedAsFarAsTheRecordHoldsThem) {
  StorageArray array;
  auto info = readInto(KX_GetPairLuInfo);
  EXPECT_THAT(std::tie(info->option, info->pair_count, info->mirror_enable_count),
              FieldsAre(0, 0, 0));
  // An unused mirror slot holds -1, because 0 is a valid logical unit number. This is so even when
  // the option is missing.
  EXPECT_THAT(info->lu[255].m_info[13], FieldsAre(-1, 0));

  array.enableOption(11);
  array.storage().mirrorsPerLu = 22;
  // Naming a logical unit here is enough to have it listed as mirrored, with no mirrors of its
  // own.
  for (int lun = 1; lun <= 300; ++lun) array.storage().mirrored[lun];
  for (int i = 0; i < 22; ++i) array.storage().mirrored[1].mirrors.push_back({400 + i, 20 + i});
  info = readInto(KX_GetPairLuInfo);
  // 300 logical units and 22 mirrors are more than the record takes, so the counts stop at 255 and
  // 14. Slot 13 holds the fourteenth mirror, 400 + 13 and 20 + 13.
  EXPECT_THAT(std::tie(info->option, info->pair_count, info->mirror_enable_count),
              FieldsAre(1, 255, 14));
  EXPECT_THAT(info->lu[0].m_info[13], FieldsAre(413, 33));
  EXPECT_EQ(info->lu[1].primary_lu, 2);
  EXPECT_THAT(info->lu[1].m_info[0], FieldsAre(-1, 0));
  // Slot i holds logical unit i + 1 here, and slot 255 is filled although the count stops at 255.
  EXPECT_EQ(info->lu[255].primary_lu, 256);
}

TEST(TurboLus, AreReservedAndTakeEffectAtAReboot) {
  const struct {
    sim::Profile profile;
    int lun, tooLarge;
    std::string sent;
  } models[] = {{kKX220Scsi, 9, 256, "00 00 00 00 00 80 00 09 00 00 00 00"},
                {kKX330Fibre, 9, 256, "00 00 00 00 00 80 00 09 00 00 00 00"},
                {kKX440Fibre, 300, 65536, "00 00 00 00 00 00 00 80 00 00 01 2C"}};
  for (const auto& [profile, lun, tooLarge, sent] : models) {
    StorageArray array{profile};
    array.enableOption(1);
    TurboLu turbo{.ctl = {{1, 128, 4, 128, tooLarge}, {1, 128, 4, 128, lun}}};
    // The number for controller 0 is one more than its field can hold and would be cut to 0.
    EXPECT_EQ(KX_SetTurboLU(kUnit, &turbo), 258U);
    EXPECT_EQ(array->changesSent(), 0U);

    turbo.ctl[0].reserve_assign = 1;  // not bit 7, so its number does not matter
    ASSERT_EQ(KX_SetTurboLU(kUnit, &turbo), 0U);
    // Controller 0 goes out as zeros and controller 1 as 80 with its number, 300 being 01 2C. The
    // 1, 128 and 4 of the request do not appear.
    EXPECT_EQ(array.sent(0x3C, 10, 12), sent);
    // Until the reboot only the reservation in the last two fields is seen; afterwards the first
    // three fields follow it.
    EXPECT_THAT(readInto(KX_GetTurboLU)->ctl[1], FieldsAre(0, 0, 0, 128, lun));
    array->reboot();
    turbo = *readInto(KX_GetTurboLU);
    EXPECT_EQ(turbo.option, 1);
    EXPECT_THAT(turbo.ctl[0], FieldsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(turbo.ctl[1], FieldsAre(1, 128, lun, 128, lun));
  }
}

TEST(TurboLus, NeedARecordAndTwoControllers) {
  StorageArray array{{.dual = false}};
  const TurboLu turbo{};
  // A single controller is reason enough for 267, and it is found out without sending a command,
  // as the null record is.
  EXPECT_EQ(KX_SetTurboLU(kUnit, &turbo), 267U);
  EXPECT_EQ(KX_GetTurboLU(kUnit, nullptr), 258U);
  EXPECT_THAT(logLines("apilog").back(), testing::HasSubstr("KX_GetTuboLU"));
  EXPECT_TRUE(array->commands().empty());
}

template <class Record>
KXResult callWithBlank(KXResult (*function)(const char*, Record*)) {
  EXPECT_EQ(function(kUnit, nullptr), 258U);
  // Setters take a pointer to const, so the const is stripped to create a record, which
  // make_unique sets to zero. The temporary lives until the call has returned.
  return function(kUnit, std::make_unique<std::remove_const_t<Record>>().get());
}

TEST(StorageFunctions, TurnAwayArraysThatLackThem) {
  const struct {
    const char* revision;
    KXResult expected;
    // Lambdas without captures convert to plain function pointers, so calls with different record
    // types fit in one column.
    KXResult (*call)();
  } cases[] = {
      {"0403/A", 257, [] { return callWithBlank(KX_GetTurboLU); }},
      {"0403/A", 257, [] { return callWithBlank(KX_SetTurboLU); }},
      {"0405/A", 257, [] { return callWithBlank(KX_LogicalUnitFormatStatusList); }},
      {"0459/A", 257, [] { return callWithBlank(KX_SetIntegrationLU); }},
      {"0459/A", 257, [] { return callWithBlank(KX_IntegrationLUInfo); }},
      {"0459/A", 257, [] { return callWithBlank(KX_GetCouplingInfo); }},
      {"0559/A", 279, [] { return callWithBlank(KX_EntryFormatList); }},
      {"0559/A", 279, [] { return callWithBlank(KX_GetPairLuInfo); }},
      {"0651/M", 257, [] { return callWithBlank(KX_GetFormatStatusList); }},
      {"0651/M", 257, [] { return callWithBlank(KX_LogicalUnitRealloc); }},
      {"0651/M", 257, [] { return KX_LogicalUnitInvalid(kUnit, 0); }},
      {"0652/A", 257, [] { return callWithBlank(KX_GetPairLuInfo); }},
  };
  for (const auto& [revision, expected, call] : cases) {
    StorageArray array{{.revision = revision}};
    EXPECT_EQ(call(), expected) << revision;
    // An answer of 279 must come without a command; for 257 one is sent, and that count includes
    // the call with the null record.
    EXPECT_EQ(array->commands().size(), expected == 279 ? 0U : 1U) << revision;
  }
}

}  // namespace
}  // namespace qelm::test
