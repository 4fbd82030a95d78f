// The commands' dialogues, message by message, with no connection in between.
#include <gtest/gtest.h>

#include "link/svp_commands.h"
#include "pages/diagnostic/trace.h"
#include "sim/image.h"

namespace qelm {
namespace {

// The operation's answer to one message from the array.
std::string answer(SVPOperation& operation, std::string_view digits) {
  // The operation is asked whether it expects the code before it gets the message. An unexpected
  // message therefore never reaches `received`, and the dialogue can go on after it.
  const SVPProtocol message{OwnedBytes{sim::Image::fromHex(digits)}};
  if (!operation.expects(message.getCode())) return "unexpected";
  const auto reply = operation.received(message);
  if (reply) return hexText(reply->getBytes());
  // No reply can mean a proper end or a break, and only this flag tells them apart.
  return operation.isBrokenOff() ? "broken off" : "end";
}

// The message 13 asks for the command. Its answer opens with four bytes, such as 1400000A for ten
// bytes to come, and dropping those eight digits leaves the descriptor block alone.
std::string cdbOf(SVPOperation&& operation) {
  operation.startReq();
  return answer(operation, "13000000").substr(8);
}

TEST(Commands, DescriptorBlocks) {
  const OwnedBytes block{300};
  // Six-byte commands like this one are filled up with zeros to ten bytes.
  EXPECT_EQ(cdbOf(SVPModeSense{{0x34}}), "1A003400FF0000000000");
  EXPECT_EQ(cdbOf(SVPModeSense{{0x33, 7}}), "5A003300000000800000");
  EXPECT_EQ(cdbOf(SVPModeSense{subPage(0x80), 2}), "5A003E80000002800080");
  // The block's 300 bytes appear as the three-byte length 00012C.
  EXPECT_EQ(cdbOf(SVPWriteBuffer{block, 0x80}), "3B050000000000012C80");
  EXPECT_EQ(cdbOf(SVPSyncCache{}), "35000000000000000040");
  EXPECT_EQ(cdbOf(SVPReqSense{0}), "03000000400000000000");
  EXPECT_EQ(cdbOf(SVPFormatUnit{0, SVPFormatUnit::kImmediate}), "04100000000000000000");
}

// 300 is 012C in hexadecimal. The KX440 gets both bytes, while the other models get 2C with a zero
// before it.
TEST(Commands, OnlyAKX440GetsSixteenBitsOfLun) {
  const auto start = [](InitiatorId link, Model model) {
    SVPTestUnitReady command{300};
    command.setAddressing(link, model);
    return hexText(command.startReq().getBytes());
  };
  EXPECT_EQ(start(InitiatorId::LAN, kKX440), "9100000411012C01");
  EXPECT_EQ(start(InitiatorId::LAN, kKX330), "9100000411002C01");
  EXPECT_EQ(start(InitiatorId::RS232C, kKX220), "9100000410002C00");
}

TEST(Commands, DataGoesOutAsTheArrayAsksAndNeverFromBeyondIt) {
  const OwnedBytes data{asBytes("ABCDE")};
  SVPWriteBuffer command{data, 0};
  const auto restart = [&] {
    command.startReq();
    answer(command, "13000000");
  };
  restart();
  // The position moves on with each request: three bytes go, then the two that are left, and a
  // third request finds nothing. The 80 marks a part of the data; all five in one message go with
  // 00.
  EXPECT_EQ(answer(command, "23000003"), "29800003414243");
  EXPECT_EQ(answer(command, "23000003"), "298000024445");
  EXPECT_EQ(answer(command, "23000003"), "broken off");
  restart();
  EXPECT_EQ(answer(command, "23000002"), "298000024142");
  restart();
  EXPECT_EQ(answer(command, "23000005"), "290000054142434445");
  restart();
  // Asking at once for more than the whole data breaks off, unlike the earlier request for three
  // when two were left.
  EXPECT_EQ(answer(command, "23000006"), "broken off");
}

// One command object goes through both links in turn, so startReq must take it back to its first
// descriptor block. Only the length to receive differs: 7FE0 on the LAN and 0420 on the serial
// link.
TEST(Commands, ADiagnosticIsTwoLinkedCommandsAndRepeatsFromTheFirst) {
  const DiagParam request = createDiagParamF8(0, 0, 0, 0, 0);
  SVPDiagnostic command{request, 0};
  for (const auto& [link, receiveCdb] :
       {std::pair{InitiatorId::LAN, "1400000A1C00007FE00000000000"},
        {InitiatorId::RS232C, "1400000A1C000004200000000000"}}) {
    command.setAddressing(link, kKX330);
    command.startReq();
    EXPECT_EQ(answer(command, "13000000"), "1400000A1D1000000C0100000000");
    EXPECT_EQ(answer(command, "2300000C"), "2900000CF80000080000000000000000");
    EXPECT_EQ(answer(command, "35000000"), "36000000");
    // Status 10 is SCSI's "intermediate", for a linked command that went well. The next 13 is then
    // answered with the second command, 1C.
    EXPECT_EQ(answer(command, "370000021000"), "38000000");
    EXPECT_EQ(answer(command, "99000000"), "unexpected");
    EXPECT_EQ(answer(command, "13000000"), receiveCdb);
    EXPECT_EQ(answer(command, "25000002"), "26000000");
    EXPECT_EQ(answer(command, "29000001F8"), "28000000");
    EXPECT_EQ(answer(command, "2900000101"), "28000000");
  }
  // The two data messages are joined. The second round must have dropped the first one's bytes, or
  // this would read F801F801.
  EXPECT_EQ(hexText(command.getRecvParam().value()), "F801");
}

TEST(Commands, AWaitingFormatHasNoTimeOutAndAnImmediateOneNoStatus) {
  SVPFormatUnit waiting{0, SVPFormatUnit::kWait};
  waiting.startReq();
  EXPECT_TRUE(waiting.needTimeOut());
  answer(waiting, "13000000");
  // The time-out is off only from the sending of the command until the array's 35, the span in
  // which the formatting runs.
  EXPECT_FALSE(waiting.needTimeOut());
  answer(waiting, "35000000");
  EXPECT_TRUE(waiting.needTimeOut());
  answer(waiting, "37000000");  // a status message without a status is no success
  EXPECT_TRUE(waiting.isErrorStatus());

  SVPFormatUnit immediate{0, SVPFormatUnit::kImmediate};
  immediate.startReq();
  answer(immediate, "13000000");
  EXPECT_EQ(answer(immediate, "23000004"), "2900000400020000");
  // Here 26 ends the operation, with no status message awaited.
  EXPECT_EQ(answer(immediate, "26000000"), "end");
}

// There is no 13 and no descriptor block. The parameter kept is the whole reply, with its first
// four bytes.
TEST(Commands, TheTargetStatusIsOneMessageEachWay) {
  SVPTargetStatus request;
  EXPECT_EQ(hexText(request.startReq().getBytes()), "4100000400000000");
  EXPECT_EQ(answer(request, "420000020107"), "end");
  EXPECT_EQ(hexText(request.getParam().value()), "420000020107");
}

}  // namespace
}  // namespace qelm
