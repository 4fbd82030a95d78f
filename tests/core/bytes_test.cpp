/*
 * Checks reads and writes of fields at and beyond the end of a byte buffer. digits() fills the
 * buffer with the ten ASCII digits, so the byte at offset n is 0x30 + n and an expected value can
 * be read straight off its offset. In the first test the failing writes come before the successful
 * ones, so that one comparison of the text proves they changed nothing.
 */
#include "core/bytes.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace qelm {
namespace {

OwnedBytes digits() { return OwnedBytes{asBytes("0123456789")}; }

TEST(Bytes, AFieldMayEndAtTheEndUnlessItIsAnNByteOne) {
  const OwnedBytes bytes = digits();
  EXPECT_EQ(bytes.get(9), '9');
  EXPECT_EQ(bytes.get(10), -1);
  EXPECT_EQ(bytes.get(-1), -1);
  EXPECT_EQ(bytes.getShort(8), 0x3839);
  EXPECT_EQ(bytes.getShort(9), -1);
  EXPECT_EQ(bytes.getLong(6), 0x36373839U);
  EXPECT_EQ(bytes.getLong(7), 0xFFFFFFFFU);
  EXPECT_EQ(bytes.getLong(INT32_MAX), 0xFFFFFFFFU);
  // An n-byte field must stop short of the end: 4 bytes at offset 6 fail on the next line, though
  // getLong(6) reads the same four.
  EXPECT_EQ(bytes.getNByte(5, 4), 0x35363738);
  EXPECT_EQ(bytes.getNByte(6, 4), -1);
  EXPECT_EQ(bytes.getMaskByte(10, 0x80), 0x80);

  EXPECT_EQ(bytes.setNByte(8, 2, 0), -1);
  EXPECT_EQ(bytes.setLong(7, 0), -1);
  EXPECT_EQ(bytes.fillBytes(6, asBytes("abcde")), -1);
  EXPECT_EQ(asText(bytes), "0123456789");

  EXPECT_EQ(bytes.setNByte(0, 3, 258), 0);
  // Only the masked bits change: 0x33 keeps its low 3 and takes the 5 of 0x5C, which gives 0x53.
  EXPECT_EQ(bytes.setMaskByte(3, 0xF0, 0x5C), 0);
  EXPECT_EQ(bytes.getRange(4).fillBytes(2, asBytes("abcd")), 6);
  EXPECT_EQ(hexText(bytes), "00010253343561626364");
}

TEST(Bytes, TextFieldsAreCutToTheBufferAndSpareTheirLastByte) {
  const OwnedBytes bytes = digits();
  char text[8] = "xxxxxxx";
  EXPECT_EQ(bytes.getString(8, 8, text), 0);
  EXPECT_STREQ(text, "89");
  EXPECT_EQ(bytes.getString(0, 20, text), 0);
  EXPECT_STREQ(text, "0123456");
  EXPECT_EQ(bytes.getString(10, 4, text), -1);
  EXPECT_STREQ(text, "");

  EXPECT_EQ(bytes.setString(0, 4, "ab"), 0);
  EXPECT_EQ(bytes.setString(8, 8, "seventy"), 0);
  EXPECT_EQ(bytes.setString(15, 4, "far"), 0);
  // The literal is split because \034 would be read as one octal escape, and its length is passed
  // because it holds a zero byte.
  EXPECT_EQ(asText(bytes), std::string_view("ab\0"
                                            "34567se",
                                            10));
}

TEST(Bytes, DumpsSixteenToALine) {
  testing::internal::CaptureStdout();
  OwnedBytes{asBytes("0123456789abcdef~} \n")}.printBytes(256);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "0000:  30 31 32 33 34 35 36 37-38 39 61 62 63 64 65 66  0123456789abcdef\n"
            "0010:  7e 7d 20 0a            -                         .} .\n");
}

}  // namespace
}  // namespace qelm
