#include "convert/settings/remote_path.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/settings/options.h"
#include "pages/settings/remote_paths.h"

namespace qelm {
namespace {

constexpr int kPartner = 0;  // an array has no other

template <class Layout>
void readLink(const Layout& page, ZelkSrcInfo& record) {
  ZelkSrcArrayUnit& partner = record.arrayunit[kPartner];
  if constexpr (std::is_same_v<Layout, ModeParam3E25>) {
    record.self_detect_id = page.getSelfDetectId();
    partner.other_detect_id = page.getOtherDetectId(kPartner);
  }
  page.getSelfSerialNo(record.self_serial_no);
  page.getSelfSequenceNo(record.self_sequence_no);
  partner.valid = page.getValid(kPartner);
  page.getOtherSerialNo(kPartner, partner.other_serial_no);
  page.getOtherSequenceNo(kPartner, partner.other_sequence_no);
  for (int path = 0; path < QELM_REMOTE_PATHS; ++path) {
    partner.path[path] = {.path_status = page.getPathStatus(kPartner, path),
                          .self_ctl_no = page.getSelfCtl(kPartner, path),
                          .self_port_no = page.getSelfPort(kPartner, path),
                          .other_ctl_no = page.getOtherCtl(kPartner, path),
                          .other_port_no = page.getOtherPort(kPartner, path)};
  }
}

template <class Layout>
Result writePartner(const Layout& page, const ZelkSrcArrayUnit& partner) {
  constexpr bool kIsKX330 = std::is_same_v<Layout, ModeParam3E24>;
  page.setMode(kRegisterRemotePath);
  if constexpr (kIsKX330) {
    if (!fitInBytes(partner.other_detect_id)) return kInvalidArgument;
    page.setDetectId(partner.other_detect_id);
  }
  page.setSerialNo(partner.other_serial_no);
  page.setSequenceNo(partner.other_sequence_no);

  for (int i = 0; i < QELM_REMOTE_PATHS; ++i) {
    const ZelkSrcPath& path = partner.path[i];
    if (!fitInBytes(kIsKX330 ? path.self_ctl_no : 0, path.self_port_no, path.other_ctl_no,
                    path.other_port_no)) {
      return kInvalidArgument;
    }
    page.setPathValid(i, 1);
    page.setSelfCtlNo(i, path.self_ctl_no);
    page.setSelfPortNo(i, path.self_port_no);
    page.setOtherCtlNo(i, path.other_ctl_no);
    // The only field that can lie beyond a page of the least size.
    if (page.setOtherPortNo(i, path.other_port_no) != 0) return kShortPage;
  }
  return kSuccess;
}

ConverterPtr makeRequest(auto write) {
  return makePageWriter<ModeParam3E24, ModeParam3E24KX440>(kRemotePathRequestPage, write);
}

}  // namespace

ConverterPtr ReferZelkConverter::create(ZelkSrcInfo& record) {
  return makeReader({kOptionPage, kRemotePathPage}, [&](Pages pages) {
    fillRecord(record);
    if (!ModeParam3E01{*pages[0]}.hasRemoteVerify()) return kSuccess;
    record.zelksrc_option = 1;
    visitLayout<ModeParam3E25, ModeParam3E25KX440>(
        *pages[1], [&](const auto& page) { readLink(page, record); });
    return kSuccess;
  });
}

ConverterPtr SetZelkConverter::createWriter(const ZelkSrcArrayUnit& partner) {
  return makeRequest([&](const auto& page) { return writePartner(page, partner); });
}

ConverterPtr SetZelkConverter::createRemover() {
  return makeRequest([](const auto& page) { page.setMode(kDeleteRemotePath); });
}

}  // namespace qelm
