#include "convert/host_access/fibre.h"

#include "convert/host_access/security_bitmap.h"
#include "convert/one_way.h"
#include "core/memory.h"
#include "core/ports.h"
#include "pages/host_access/host_ports.h"
#include "pages/settings/options.h"
#include "unit/unit.h"

namespace qelm {
namespace {

template <class Layout>
constexpr bool kIsKX220 = std::is_same_v<Layout, ModeParam38>;
template <class Layout>
constexpr bool kIsKX440 = std::is_same_v<Layout, ModeParam3E83>;

// Which page holds a unit's ports, and how many of each controller are converted.
template <class Layout>
struct FibrePage {
  PageId id;
  int ports;
};

ConverterPtr withFibrePage(const Unit& unit, auto make) {
  switch (unit.getKXType()) {
    case kKX440: return make(FibrePage<ModeParam3E83>{kFibrePortPageKX440, 2});
    case kKX330:
      return unit.is128LUMode()
                 ? make(FibrePage<ModeParam3E2E>{kFibrePortPageEx, unit.getMaxPort()})
                 : make(FibrePage<ModeParam3E14>{kFibrePortPage, unit.getMaxPort()});
    default: return make(FibrePage<ModeParam38>{kHostPortPage, QELM_FIBRE_PORTS});
  }
}

// Every other layout is accepted only at its full size, so that no field can lie outside the page.
template <class Layout>
bool hasPorts(const Layout& page) {
  if constexpr (kIsKX220<Layout>) {
    return page.hasFibreAreas();
  } else {
    return true;
  }
}

// One port of one controller on its page. Only a text can make a setter fail.
template <class Layout>
class Port {
 public:
  Port(const Layout& page, int ctl, int index)
      : page_(page),
        ctl_(ctl),
        index_(index),
        port_(kIsKX220<Layout> ? port_convert(index) : index) {}

  void read(FibreInformation& record) const {
    record.topology[index_] = page_.getTopologyInfo(ctl_, port_);
    if constexpr (kIsKX220<Layout>) {
      readFirmware(record.sfc[index_]);
    } else {
      record.topology_ref[index_] = page_.getTopologyRefInfo(ctl_, port_);
    }
    readLink(record.port[index_]);
    readSecurity(record.security[index_]);
  }

  // False when the record holds something that the page cannot take.
  bool write(const FibreInformation& record, int maxLU) const {
    if (!fitInBytes(record.topology[index_])) return false;
    page_.setTopologyInfo(ctl_, port_, record.topology[index_]);
    if constexpr (kIsKX220<Layout>) {
      if (!writeFirmware(record.sfc[index_])) return false;
    }
    return writeLink(record.port[index_]) && writeSecurity(record.security[index_], maxLU);
  }

 private:
  static unsigned char byte(int value) { return static_cast<unsigned char>(value); }
  static bool allTaken(std::same_as<Result> auto... results) {
    return ((results == kSuccess) && ...);
  }

  void readFirmware(FibreInformationSfc& sfc) const {
    page_.getSFCFirmwareBIURevision(ctl_, port_, sfc.biu);
    page_.getSFCFirmwareSequenceManagerRevision(ctl_, port_, sfc.sequence);
    page_.getSFCFirmwareOperationalFirmwareRevision(ctl_, port_, sfc.oper_firmware);
    page_.getSFCFirmwarePOST(ctl_, port_, sfc.post_firmware);
    page_.getSFCFirmwareEndec(ctl_, port_, sfc.endec);
    page_.getSFCFirmwareFCPH(ctl_, port_, sfc.fc_ph);
  }

  bool writeFirmware(const FibreInformationSfc& sfc) const {
    return allTaken(page_.setSFCFirmwareBIURevision(ctl_, port_, sfc.biu),
                    page_.setSFCFirmwareSequenceManagerRevision(ctl_, port_, sfc.sequence),
                    page_.setSFCFirmwareOperationalFirmwareRevision(ctl_, port_, sfc.oper_firmware),
                    page_.setSFCFirmwarePOST(ctl_, port_, sfc.post_firmware),
                    page_.setSFCFirmwareEndec(ctl_, port_, sfc.endec),
                    page_.setSFCFirmwareFCPH(ctl_, port_, sfc.fc_ph));
  }

  void readLink(FibreInformationPort& link) const {
    page_.getPortName(ctl_, port_, link.node_name);
    page_.getPortPort(ctl_, port_, link.port_name);
    if constexpr (kIsKX220<Layout>) {
      page_.getPortPortAddress(ctl_, port_, link.n_port_id);
    } else {
      page_.getPortPortAddress1(ctl_, port_, link.n_port_id);
      page_.getPortPortAddress2(ctl_, port_, link.get_address);
      link.frame_size = byte(page_.getPortFrameSize(ctl_, port_));
      link.if_board = byte(page_.getPortInterFace(ctl_, port_));
      link.set_speed = byte(page_.getPortSetSpeed(ctl_, port_));
      link.refer_speed = byte(page_.getPortReferSpeed(ctl_, port_));
    }
  }

  bool writeLink(const FibreInformationPort& link) const {
    if constexpr (kIsKX220<Layout>) {
      return writeNames(link) && allTaken(page_.setPortPortAddress(ctl_, port_, link.n_port_id));
    } else {
      if constexpr (!kIsKX440<Layout>) {
        if (!writeNames(link)) return false;
        if (!allTaken(page_.setPortPortAddress2(ctl_, port_, link.get_address))) return false;
        page_.setPortInterFace(ctl_, port_);
        page_.setPortReferSpeed(ctl_, port_);
      }
      page_.setPortFrameSize(ctl_, port_, link.frame_size);
      page_.setPortSetSpeed(ctl_, port_, link.set_speed);
      return allTaken(page_.setPortPortAddress1(ctl_, port_, link.n_port_id));
    }
  }

  bool writeNames(const FibreInformationPort& link) const {
    return allTaken(page_.setPortName(ctl_, port_, link.node_name),
                    page_.setPortPort(ctl_, port_, link.port_name));
  }

  void readSecurity(FibreInformationSecurity& security) const {
    security.access_guard = byte(page_.getSecurityAccessGuard(ctl_, port_));
    security.permission_count = page_.getSecurityRegistedHostCount(ctl_, port_);
    if constexpr (!kIsKX220<Layout>) {
      security.all_lun_security = byte(page_.getSecurityAllLUNSecurity(ctl_, port_));
      security.security_chk_lv = page_.getSecurityCheckLevel(ctl_, port_);
    }
    for (int i = 0; i < Layout::kHosts; ++i) {
      FibreInformationPermission& host = security.permission[i];
      page_.getSecurityNode(ctl_, port_, i, host.node_name);
      page_.getSecurityPort(ctl_, port_, i, host.port_name);
      page_.getSecurityPortAddress(ctl_, port_, i, host.n_port_id);
      page_.getSecurityBitmap(ctl_, port_, i, host.lun_security_bitmap);
    }
  }

  bool writeSecurity(const FibreInformationSecurity& security, int maxLU) const {
    if (!fitInBytes(security.permission_count)) return false;
    page_.setSecurityAccessGuard(ctl_, port_, security.access_guard);
    page_.setSecurityRegistedHostCount(ctl_, port_, security.permission_count);
    if constexpr (!kIsKX220<Layout>) {
      if (!fitInBytes(security.security_chk_lv)) return false;
      page_.setSecurityCheckLevel(ctl_, port_, security.security_chk_lv);
    }
    for (int i = 0; i < Layout::kHosts; ++i) {
      if (!writeHost(i, security.permission[i], maxLU)) return false;
    }
    return true;
  }

  bool writeHost(int i, const FibreInformationPermission& host, int maxLU) const {
    constexpr size_t kCheckedBytes = 16;  // only the first 128 logical units are looked at
    const ByteSpan checked = ByteSpan{host.lun_security_bitmap}.first(kCheckedBytes);
    if (!checkSecurityBitmap(checked, maxLU)) return false;
    page_.setSecurityBitmap(ctl_, port_, i, host.lun_security_bitmap);
    return allTaken(page_.setSecurityNode(ctl_, port_, i, host.node_name),
                    page_.setSecurityPort(ctl_, port_, i, host.port_name),
                    page_.setSecurityPortAddress(ctl_, port_, i, host.n_port_id));
  }

  const Layout& page_;
  int ctl_;
  int index_;  // in the record
  int port_;   // on the page
};

template <class Layout>
void readController(const Layout& page, int ctl, int ports, FibreInformation& record) {
  for (int i = 0; i < ports; ++i) Port{page, ctl, i}.read(record);
  if constexpr (!kIsKX220<Layout>) page.getProductNumber(record.product_number);
}

template <class Layout>
Result writeController(const Layout& page, int ctl, int ports, int maxLU,
                       const FibreInformation& record) {
  for (int i = 0; i < ports; ++i) {
    if (!Port{page, ctl, i}.write(record, maxLU)) return kInvalidArgument;
  }
  if constexpr (kIsKX220<Layout>) {
    return kSuccess;
  } else {
    return page.setProductNumber(record.product_number);
  }
}

}  // namespace

ConverterPtr FibreInformationConverter::create(const Unit& unit, FibreInformation& ctl0,
                                               FibreInformation& ctl1) {
  const std::array records{&ctl0, &ctl1};
  return withFibrePage(unit, [&]<class Layout>(FibrePage<Layout> fibre) {
    const auto read = [records, ports = fibre.ports](const Layout& page, ModeParam3E01 options) {
      if (!hasPorts(page)) return kNotSupported;
      for (int ctl = 0; ctl < kControllers; ++ctl) {
        FibreInformation& record = *records[ctl];
        fillRecord(record);
        record.lun_security = options.getOptionAvailable(kLunSecurityOption);
        readController(page, ctl, ports, record);
      }
      return kSuccess;
    };
    return makePageAndOptionsReader<Layout>(fibre.id, read);
  });
}

ConverterPtr FibreInformationConverter::createWriter(const Unit& unit, const FibreInformation& ctl0,
                                                     const FibreInformation& ctl1) {
  const int maxLU = unit.getMaxLU();
  return withFibrePage(unit, [&]<class Layout>(FibrePage<Layout> fibre) {
    std::vector<PageId> ids{fibre.id};
    if (kIsKX220<Layout>) ids.push_back(kOptionPage);  // a KX220 gets its option list back as well
    return makeWriter(ids, [&ctl0, &ctl1, maxLU, ports = fibre.ports](Pages pages) {
      const Layout page{*pages[0]};
      if (!hasPorts(page)) return kNotSupported;
      if (Result rc = writeController(page, 0, ports, maxLU, ctl0)) return rc;
      return writeController(page, 1, ports, maxLU, ctl1);
    });
  });
}

}  // namespace qelm
