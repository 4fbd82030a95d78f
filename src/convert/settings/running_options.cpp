#include "convert/settings/running_options.h"

#include "convert/one_way.h"
#include "convert/settings/connection_mode.h"
#include "core/memory.h"
#include "pages/settings/port_options.h"
#include "unit/unit.h"

namespace qelm {
namespace {

// The first index of NowWZPortOptions::mode.
enum PortOptionIndex { kConnectionMode, kOption2, kOption3 };

// Option 1 goes out as a whole byte, so its three low bits become 0.
void writePort(const ModeParam3E18& page, int port, const NowWZPortOptions& options) {
  if (const auto option1 = connectionModeOption(options.mode[kConnectionMode][port])) {
    page.setPortOption1(port, *option1);
  }
  page.setPortOption2(port, options.mode[kOption2][port]);
  page.setPortOption3(port, options.mode[kOption3][port]);
}

}  // namespace

ConverterPtr NowWZParamConverter::create(const Unit& unit, NowWZParameter& record) {
  return makePageReader<ModeParam3E18>(kPortOptionPage, [&](const ModeParam3E18& page) {
    fillRecord(record);
    NowWZPortOptions& options = record.port_option;
    for (int port = 0; port < unit.getMaxPort(); ++port) {
      options.mode[kConnectionMode][port] = connectionModeOf(page.getPortOption1(port));
      options.mode[kOption2][port] = page.getPortOption2(port);
      options.mode[kOption3][port] = static_cast<int>(page.getPortOption3(port));
    }
    options.hp2_support = page.getHPSupport();
    record.ctrl_id.ctrl_name_mode = page.getCtrlNameMode();
    page.getCtrlNameFront(record.ctrl_id.id_front);
    page.getCtrlNameRear(record.ctrl_id.id_rear);
  });
}

ConverterPtr NowWZParamConverter::createWriter(const Unit& unit, const NowWZParameter& record) {
  return makePageWriter<ModeParam3E18>(kPortOptionPage, [&](const ModeParam3E18& page) {
    if (!page.holdsAllSettings()) return kShortPage;
    for (int port = 0; port < unit.getMaxPort(); ++port) writePort(page, port, record.port_option);
    page.setCtrlNameMode(record.ctrl_id.ctrl_name_mode);
    page.setCtrlNameFront(record.ctrl_id.id_front);
    page.setFDBackup(record.fd_backup);
    return kSuccess;
  });
}

}  // namespace qelm
