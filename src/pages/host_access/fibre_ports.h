// The fibre-channel ports and the hosts that each admits: sub-pages 0x14 (KX330), 0x2E (KX330 in
// 128-LU mode) and 0x83 (KX440), and the later areas of page 0x38 (KX220).
#pragma once

#include "pages/field.h"
#include "pages/mode_param.h"

namespace qelm {

// Offsets are those of controller 0, port 0, host 0. Page 0x38 has four ports a controller, the
// others two.
template <int L, class Base = PageView>
struct FibrePortAreas : Base {
  // clang-format off
  //                                                                     0x38            3E14            3E2E            3E83
  static constexpr int kHosts =                                    by<L>(64,             128,            128,            128);
  static constexpr int kBitmapLength =                             by<L>(8,              8,              16,             64);

  // Strides: a controller's port entries; a port's security block, and a controller's; a host.
  static constexpr int kEntries =                                  by<L>(128,            64,             64,             64);
  static constexpr int kBlock =                                    by<L>(1296,           4112,           5136,           16400);
  static constexpr int kBlocks =                                   by<L>(5184,           8224,           10272,          32800);
  static constexpr int kHost =                                     by<L>(20,             32,             40,             128);

  // By controller and port. "PortName" is the port's node name, "PortPort" its port name.
  RO(getPortName,                                                  by<L>(hex(8456, 16),  hex(8, 16),     hex(8, 16),     hex(16, 16)).per(kEntries, 32))
  WO(setPortName,                                                  by<L>(hex(8456, 16),  hex(8, 16),     hex(8, 16),     none).per(kEntries, 32))
  RO(getPortPort,                                                  by<L>(hex(8464, 16),  hex(16, 16),    hex(16, 16),    hex(24, 16)).per(kEntries, 32))
  WO(setPortPort,                                                  by<L>(hex(8464, 16),  hex(16, 16),    hex(16, 16),    none).per(kEntries, 32))
  RW(getPortPortAddress,           setPortPortAddress,             by<L>(hex(8473, 6),   none,           none,           none).per(kEntries, 32))
  RW(getPortPortAddress1,          setPortPortAddress1,            by<L>(none,           hex(25, 6),     hex(25, 6),     hex(33, 6)).per(kEntries, 32))
  RO(getPortPortAddress2,                                          by<L>(none,           hex(29, 6),     hex(29, 6),     hex(37, 6)).per(kEntries, 32))
  WO(setPortPortAddress2,                                          by<L>(none,           hex(29, 6),     hex(29, 6),     none).per(kEntries, 32))
  RO(getPortInterFace,                                             by<L>(none,           u8(37),         u8(37),         u8(45)).per(kEntries, 32))
  RW(getPortSetSpeed,              setPortSetSpeed,                by<L>(none,           u8(38),         u8(38),         u8(46)).per(kEntries, 32))
  RO(getPortReferSpeed,                                            by<L>(none,           u8(39),         u8(39),         u8(47)).per(kEntries, 32))
  RW(getTopologyInfo,              setTopologyInfo,                by<L>(u8(19080),      u8(16584),      u8(20680),      u8(65744)).per(64, by<L>(16, 32, 32, 32)))
  RO(getTopologyRefInfo,                                           by<L>(none,           u8(16588),      u8(20684),      u8(65748)).per(64, 32))
  RW(getSecurityAccessGuard,       setSecurityAccessGuard,         by<L>(u8(8712),       u8(136),        u8(136),        u8(144)).per(kBlocks, kBlock))
  RW(getSecurityRegistedHostCount, setSecurityRegistedHostCount,   by<L>(u8(8713),       u8(137),        u8(137),        u8(145)).per(kBlocks, kBlock))
  RW(getSecurityCheckLevel,        setSecurityCheckLevel,          by<L>(none,           u8(138),        u8(138),        u8(146)).per(kBlocks, kBlock))

  // By controller, port and host.
  RW(getSecurityNode,              setSecurityNode,                by<L>(hex(8728, 16),  hex(152, 16),   hex(152, 16),   hex(160, 16)).per(kBlocks, kBlock, kHost))
  RW(getSecurityPort,              setSecurityPort,                by<L>(hex(8736, 16),  hex(160, 16),   hex(160, 16),   hex(168, 16)).per(kBlocks, kBlock, kHost))

  RW(getProductNumber,             setProductNumber,               by<L>(none,           hex(16712, 4),  hex(20808, 4),  hex(67984, 4)))

  // Page 0x38 keeps the bitmaps in an area of their own, and 3E83 the three fields after them.
  RW(getSecurityBitmap,            setSecurityBitmap,              by<L>(raw(19208, kBitmapLength).per(2048, 512, 8),
                                                                         raw(172, kBitmapLength).per(kBlocks, kBlock, kHost),
                                                                         raw(172, kBitmapLength).per(kBlocks, kBlock, kHost),
                                                                         raw(176, kBitmapLength).per(kBlocks, kBlock, kHost)))
  RW(getSecurityPortAddress,       setSecurityPortAddress,         by<L>(hex(8745, 6).per(kBlocks, kBlock, kHost),
                                                                         hex(169, 6).per(kBlocks, kBlock, kHost),
                                                                         hex(169, 6).per(kBlocks, kBlock, kHost),
                                                                         hex(65889, 6).per(1056, 528, 4)))
  RO(getSecurityAllLUNSecurity,                                    by<L>(none, u8(32).per(64, 32), u8(32).per(64, 32), u8(65872).per(1056, 528)))
  RW(getPortFrameSize,             setPortFrameSize,               by<L>(none, u8(36).per(64, 32), u8(36).per(64, 32), u8(65873).per(1056, 528)))
  // clang-format on

  // A KX330 reports these two, and takes them back as 0.
  int setPortInterFace(int ctl, int port) const requires(L == 1 || L == 2) {
    return u8(37).per(kEntries, 32).set(this->getBody(), ctl, port, 0);
  }
  int setPortReferSpeed(int ctl, int port) const requires(L == 1 || L == 2) {
    return u8(39).per(kEntries, 32).set(this->getBody(), ctl, port, 0);
  }
};

struct ModeParam3E14 : FibrePortAreas<1> {
  static constexpr int size = 16717;
};

// Accepted, but never used: a KX440 keeps its ports on sub-page 0x83.
struct ModeParam3E14KX440 : FibrePortAreas<1> {
  static constexpr int size = 264;
};

struct ModeParam3E2E : FibrePortAreas<2> {
  static constexpr int size = 20848;
};

struct ModeParam3E83KX440 : FibrePortAreas<3> {
  static constexpr int size = 68000;
};
using ModeParam3E83 = ModeParam3E83KX440;

inline constexpr ModePageFactory createModeParam3E14 =
    makePage<ModeParam2, ModeParam3E14, ModeParam3E14KX440>;
inline constexpr ModePageFactory createModeParam3E2E = makePage<ModeParam2, ModeParam3E2E>;
inline constexpr ModePageFactory createModeParam3E83 = makePage<ModeParam2, ModeParam3E83>;

}  // namespace qelm
