// For a developer: the wizard's records on standard output. Each function returns its argument.
#pragma once

#include <qelm/wizard.h>

namespace qelm {

const WZDualConfig* printWZDualConfig(const WZDualConfig* config);
const WZDriveCapacity* printWZDriveCapacity(const WZDriveCapacity* capacity);
const WZOption* printWZOption(const WZOption* option);
const WZEnhancedOption* printWZEnhancedOption(const WZEnhancedOption* option);
const WZModeParam* printWZModeParam(const WZModeParam* modes);
const WZInquiry* printWZInquiry(const WZInquiry* inquiry);
const WZPortType* printWZPortType(const WZPortType* type);
const WZRomResponse* printWZRomResponse(const WZRomResponse* response);
const WZControllerOption* printWZControllerOption(const WZControllerOption* option);
const WZLanConfig* printWZLanConfig(const WZLanConfig* lan);
const WZSyncControl* printWZSyncControl(const WZSyncControl* sync);

// An unknown mode prints as "UNKNOWN", without any port.
const TargetId* printTID(const TargetId* targets);
inline const WZTargetId* printWZTID(const WZTargetId* targets) { return printTID(targets); }

}  // namespace qelm
