#include "convert/settings/command_device.h"

#include "convert/one_way.h"
#include "core/memory.h"
#include "pages/host_access/command_devices.h"
#include "pages/settings/options.h"
#include "unit/unit.h"

namespace qelm {
namespace {

constexpr Revision kFirstWithoutOption = "055D";

template <class Layout>
constexpr bool kHasSecurity = std::is_same_v<Layout, ModeParam3E20>;

template <class Layout>
void readDevices(const Layout& page, CommandDevice& record) {
  record.plov_lite = 1;
  for (int i = 0; i < QELM_COMMAND_DEVICES; ++i) {
    record.valid[i] = page.getCommandDeviceValid(i);
    record.lu[i] = page.getCommandDeviceLuNo(i);
    if constexpr (kHasSecurity<Layout>) record.security[i] = page.getCommandDeviceSecurity(i);
  }
  if constexpr (kHasSecurity<Layout>) page.getSequenceNumber(record.sequence_no);
}

template <class Layout>
Result writeDevices(const Layout& page, const CommandDevice& record) {
  page.setMode(record.mode);
  for (int i = 0; i < QELM_COMMAND_DEVICES; ++i) {
    if (record.valid[i] != 0 && !fitsField(record.lu[i], Layout::kLuBits)) return kInvalidArgument;
    page.setCommandDeviceValid(i, record.valid[i]);
    page.setCommandDeviceLuNo(i, record.lu[i]);
    if constexpr (kHasSecurity<Layout>) page.setCommandDeviceSecurity(i, record.security[i]);
  }
  if constexpr (kHasSecurity<Layout>) page.setSequenceNumber(record.sequence_no);
  return kSuccess;
}

}  // namespace

ConverterPtr CommandDeviceConverter::create(const Unit& unit, CommandDevice& record) {
  if (unit.getKXType() == kKX440) {
    return makePageReader<ModeParam3E20KX440>(kCommandDevicePage, [&](const auto& page) {
      fillRecord(record);
      readDevices(page, record);
    });
  }
  const auto read = [&](const ModeParam3E20& page, ModeParam3E01 options) {
    fillRecord(record);
    const bool offered =
        page.getMicro().isAtLeast(kFirstWithoutOption) || options.getOptionAvailable(kPairOption);
    if (offered) readDevices(page, record);
    return kSuccess;
  };
  return makePageAndOptionsReader<ModeParam3E20>(kCommandDevicePage, read);
}

ConverterPtr CommandDeviceConverter::createWriter(const CommandDevice& record) {
  return makePageWriter<ModeParam3E20, ModeParam3E20KX440>(
      kCommandDevicePage, [&](const auto& page) { return writeDevices(page, record); });
}

}  // namespace qelm
