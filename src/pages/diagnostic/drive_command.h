// Diagnostic page 0xF0: passes a SCSI command to one drive. The library only sends INQUIRY.
#pragma once

#include "pages/diagnostic/diag_param.h"
#include "pages/field.h"

namespace qelm {

template <int L>
struct DriveCommandRequest : PageView {
  // clang-format off
  //                                 other models        KX330
  static constexpr int size =  by<L>(16,                 32);
  WO(setDrivePort,             by<L>(u8(4).bits(6, 4),   u8(4).bits(7, 4)))
  WO(setDriveRow,              by<L>(u8(4).bits(2, 0),   u8(4).bits(3, 0)))
  WO(setOperationCode,         by<L>(u8(6),              u8(22)))
  WO(setAllocationLength,      by<L>(u8(10),             u8(26)))
  // clang-format on

  static DiagParam inquiry(int port, int row) {
    constexpr int kInquiry = 0x12;
    DiagParam page{kDriveCommandDiag, size};
    const DriveCommandRequest request{page};
    request.setDrivePort(port);
    request.setDriveRow(row);
    request.setOperationCode(kInquiry);
    request.setAllocationLength(0xFF);
    if constexpr (L == 1) {  // fixed values that the KX330 demands
      u8(6).set(page.getBody(), 1);
      u32(8).set(page.getBody(), 0x7FFFFFFF);
    }
    return page;
  }
};

inline DiagParam createDiagParamF0(Model model, int port, int row) {
  return model == kKX330 ? DriveCommandRequest<1>::inquiry(port, row)
                         : DriveCommandRequest<0>::inquiry(port, row);
}

struct DiagParamF0 : PageView {
  // clang-format off
  RO(getDrivePort,       u8(4).bits(6, 4))
  RO(getDriveRow,        u8(4).bits(2, 0))
  RO(getStatusByteCode,  u8(16))
  // clang-format on

  // What the drive returned; empty when it returned nothing.
  Bytes getTransferData() const { return getBody().getRange(getKXType() == kKX330 ? 108 : 92); }
};

// A drive's standard INQUIRY data.
struct ParamInquiry : PageView {
  static constexpr int size = 34;

  // clang-format off
  RO(getVendor,    text(8, 9))
  RO(getProduct,   text(16, 17))
  RO(getRevision,  text(32, 5))
  // clang-format on
};

}  // namespace qelm
