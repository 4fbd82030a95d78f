/*
 * Checks the decoder that turns a binary trace file into text. A file that starts with the mark
 * KX220TRACE is read as big-endian, one without it as little-endian. For a ring, a header of 16
 * bytes gives the number of slots, their size and the next one, and the used slots are printed in
 * the columns that display chooses by kind and byte order. Kind 12 is a table of fixed size
 * without such a header.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "ops/traces/decoder.h"
#include "ops/traces/display.h"
#include "sim/image.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

using sim::Image;
using enum ByteOrder;

// Decodes a file of the mark, if any, and the bytes.
Result decode(std::string_view mark, const Image& data, int kind) {
  putFile("in", std::string{mark}.append(asText(data)));
  return Trace_file_generator("in", "out", kind);
}

TEST(TraceDisplay, PrintsTheColumnsOfEachKind) {
  const struct {
    int kind;
    ByteOrder order;
    char letter;
    const char* entry;
  } cases[] = {
      {1, Big, 's',
       "8081   8283   84858687     s 8B  6162638F 90919293 94 95 969798999A9B9C9D9E9F\n"},
      {1, Little, 'R', "8180   8382   878685848988 R 8B  8F636261 93929190 94 95 96  97  9899 \n"},
      {2, Big, 'S', "8081   8283   84858687     S 8B   61 62 63 8F 90 9495969798999A9B9C9D9E9F\n"},
      {2, Little, 'R', "8180   8382   878685848988 R 8B   6261  8F63  90  91  92 \n"},
      {3, Little, 'R',
       "8180   8382   878685848988 R   8B  9190   93 92 9495969798999A9B9C9D9E9F\n"},
      {4, Big, 'R',
       "8081   8283   84858687     R   8B  abc  9091 92939495969798999A9B9C9D9E9F\n"
       "                                        A0A1A2A3A4A5A6A7A8A9AAABACADAEAF \n"},
      {5, Little, 'R', "8180   8382   878685848988  8B 6261 8F63 939291 9094 95 96 98 999A 9B\n"},
      {6, Little, 'R',
       "8180   8382   878685848988 8B  6261 8F63  909192939495969798999A9B9C9D9E9F\n"
       "                                          A0A1A2A3A4A5A6A7A8A9AAABACADAEAF \n"
       "                                          B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF \n"
       "                                          C0C1C2C3C4C5C6C7C8C9CACBCCCDCECF \n"
       "                                          D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF \n"},
      {7, Little, 'R', "8180   8382   878685848988  8B   62618F63 \n"},
      {8, Little, 'R',
       "8180   8382   878685848988 8B  8F636261  909192939495969798999A9B9C9D9E9F\n"
       "                                         A0A1A2A3A4A5A6A7A8A9AAABACADAEAF \n"
       "                                         B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF \n"
       "                                         C0C1C2C3C4C5C6C7C8C9CACBCCCDCECF \n"
       "                                         D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF \n"},
      {9, Big, 'R',
       "8081   8283   84858687     8B   6162638F   909192939495969798999A9B9C9D9E9F\n"
       "                                           A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\n"
       "                                           B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\n"},
      {9, Little, 'R', "8180   8382   878685848988 8B   62618F63   \n"},
      {10, Big, 'R',
       "8081   8283   84858687      8B  909192939495969798999A9B9C9D9E9F\n"
       "                                A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\n"
       "                                B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\n"
       "                                C0C1C2C3C4C5C6C7C8C9CACBCCCDCECF\n"
       "                                D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF\n"},
      {11, Big, 'S',
       "8081   8283   84858687     S 8B  6162 638F 9C9D9E9F 909192939495969798999A9B\n"},
      {11, Little, 's',
       "8180   8382   878685848988 s 8B  6162638F909192939495969798999A9B  9C9D 9E9F \n"},
      {13, Big, 'R',
       "8081   8283   84858687     R   8B  61    62   638F     9091929394959697\n"
       "                                                       98999A9B9C9D9E9F\n"
       "                                                       A0A1A2A3A4A5A6A7\n"
       "                                                       A8A9AAABACADAEAF\n"},
  };
  Image record(96);
  // Each byte holds its offset plus 0x80, so the output tells where a column comes from: 8B is
  // byte 11, and 878685848988 is bytes 7 down to 4, then 9 and 8, as little-endian values. Bytes
  // 12 to 14 become abc, printed as 616263 where a kind shows them in hex.
  std::iota(record.begin(), record.end(), 0x80);
  record.putText(12, 3, "abc");
  for (const auto& [kind, order, letter, entry] : cases) {
    record.put8(10, letter);
    EXPECT_EQ(display({record, order}, kind), entry) << "kind " << kind;
  }
}

TEST(TraceDecoder, WalksARingFromItsOldestUsedSlot) {
  TemporaryRoot root;
  // Little-endian: four slots of 12 bytes, the next is 6. Slot 1 has no time but counts; 3 is
  // unused.
  const Image ring = Image::fromHex(
      "00000000 04000000 0C000000 06000000"
      "00000000 01000000 0000 4100  01000000 00000000 0000 0007"
      "02000000 03000000 0400 4300  03000000 00000000 0500 0000");
  // 6 modulo 4 slots is 2, so the walk goes 2, 3, 0, 1. Slot 1 counts through the 07 in its last
  // byte, while the 05 in byte 8 of slot 3 is not enough. Columns beyond the 12 bytes of a slot
  // print as zeros.
  ASSERT_EQ(decode("", ring, 2), 0U);
  EXPECT_EQ(contentOf("out"),
            "0002   0000   000000030004 C 00   0000  0000  00  00  00 \n"
            "0000   0000   000000010000 A 00   0000  0000  00  00  00 \n"
            "0001   0000   000000000000   07   0000  0000  00  00  00 \n");
}

TEST(TraceDecoder, PrintsTheTableOfEitherByteOrder) {
  TemporaryRoot root;
  const std::string zeros(62, '0');
  // Room for 36 big-endian entries of 64 bytes, six by six. The little-endian table has 25 entries
  // of 32 bytes, five by five, so its last one begins at 24 * 32 and the bytes after it are
  // ignored.
  Image table(36 * 64);
  table.put8(24 * 32, 0xA1);
  table.put8(35 * 64, 0xB2);
  table.put8(35 * 64 + 63, 0xC3);

  ASSERT_EQ(decode("", table, 12), 0U);
  // A line is 8 columns of label, 64 hex digits and a line feed, 73 in all. An entry of 64 bytes
  // takes two lines, so 36 of them make 72.
  EXPECT_EQ(contentOf("out").size(), 25U * 73);
  EXPECT_THAT(contentOf("out"), testing::EndsWith("04  04  A1" + zeros + "\n"));
  ASSERT_EQ(decode("KX220TRACE", table, 12), 0U);
  EXPECT_EQ(contentOf("out").size(), 72U * 73);
  EXPECT_THAT(contentOf("out"),
              testing::EndsWith("05  05  B2" + zeros + "\n        " + zeros + "C3\n"));
  EXPECT_EQ(decode("KX220TRACE", table.slice(1), 12), 0x40000U);

  // The input of 2314 bytes still fits, but the output of 72 * 73 = 5256 does not, so the fault is
  // met while the text is written.
  const FullDisk full{3000};
  EXPECT_EQ(decode("KX220TRACE", table, 12), 0x80000U);
}

TEST(TraceDecoder, TrustsNoRingHeader) {
  TemporaryRoot root;
  // A slot may have up to 258 bytes but not zero, and the file must hold all slots: two of 16
  // bytes fail with 31. An empty file or a ring without slots is accepted, whatever slot size it
  // states. The slots here are all zeros and so unused, hence the empty output even on success.
  const struct {
    const char* header;
    size_t slotBytes;
    unsigned result;
  } cases[] = {
      {"", 0, 0},
      {"00000000 00000000 FFFFFFFF 00000001", 0, 0},
      {"00000000 00000001 00000102 FFFFFFFF", 258, 0},
      {"00000000 00000001 00000103 00000000", 259, 0x40000},
      {"00000000 00000001 00000000 00000000", 16, 0x40000},
      {"00000000 00000002 00000010 00000000", 31, 0x40000},
      {"00000000 10000001 00000010 00000000", 16, 0x40000},  // 16 bytes, were it to wrap
      {"00000000 00000000 00000010 000000", 0, 0x40000},
  };
  for (const auto& [header, slotBytes, result] : cases) {
    Image ring = Image::fromHex(header);
    ring.append(Image(slotBytes));
    EXPECT_EQ(decode("KX220TRACE", ring, 7), result) << header;
    EXPECT_EQ(contentOf("out"), "") << header;
  }
  EXPECT_EQ(decode("", {}, 14), 0x40000U);
  EXPECT_EQ(Trace_file_generator("missing", "out", 1), 260U);
  EXPECT_EQ(Trace_file_generator("in", "missing/out", 1), 260U);
}

}  // namespace
}  // namespace qelm::test
