// Result codes, and a value that may be a result code instead.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <qelm/base.h>
#include <qelm/results.h>

namespace qelm {

// Success is 0, so a failure is passed on with `if (Result rc = step()) return rc;`.
// The array's own answers travel as results too; <qelm/results.h> gives their forms.
enum [[nodiscard]] Result : KXResult;
enum Result : KXResult {
  kSuccess = QELM_OK,
  kNotSupported = QELM_E_NOT_SUPPORTED,
  kInvalidArgument = QELM_E_INVALID_ARGUMENT,
  kInvalidController = QELM_E_INVALID_CONTROLLER,
  kWrongMode = QELM_E_WRONG_MODE,
  kWrongModel = QELM_E_WRONG_MODEL,
  kNoData = QELM_E_NO_DATA,
  kOutOfMemory = QELM_E_OUT_OF_MEMORY,

  // Files
  kCannotOpen = QELM_E_CANNOT_OPEN,
  kInvalidFile = QELM_E_INVALID_FILE,
  kFileIoError = QELM_E_FILE_IO,
  kNoRoot = QELM_E_NO_ROOT,
  kNoSuchKey = QELM_E_NO_SUCH_KEY,
  kSystemError = QELM_E_SYSTEM,

  // The unit registry
  kRegistryIoError = QELM_E_REGISTRY_IO,
  kRegistryInvalid = QELM_E_REGISTRY_INVALID,
  kUnitExists = QELM_E_UNIT_EXISTS,
  kNoSuchUnit = QELM_E_NO_SUCH_UNIT,
  kUnitMismatch = QELM_E_UNIT_MISMATCH,
  kTooManyUnits = QELM_E_TOO_MANY_UNITS,
  kTooManyGroups = QELM_E_TOO_MANY_GROUPS,
  kRecordMismatch = QELM_E_RECORD_MISMATCH,

  // The link to a controller
  kLinkBusy = QELM_E_LINK_BUSY,
  kSendFailed = QELM_E_SEND_FAILED,
  kProtocolError = QELM_E_PROTOCOL,
  kCannotConnect = QELM_E_CANNOT_CONNECT,
  kNoReply = QELM_E_NO_REPLY,
  kNoSense = QELM_E_NO_SENSE,

  // Logical units
  kNoHost = QELM_E_NO_HOST,
  kNoSuchLu = QELM_E_NO_SUCH_LU,
  kLuNotFormatted = QELM_E_LU_NOT_FORMATTED,

  // Drives
  kDriveNotAnswering = QELM_E_DRIVE_NOT_ANSWERING,
  kNoDrive = QELM_E_NO_DRIVE,
  kNoDrivePosition = QELM_E_NO_DRIVE_POSITION,

  // Host access
  kMappingOff = QELM_E_MAPPING_OFF,
  kOptionDisabled = QELM_E_OPTION_DISABLED,
  kHostGroupExists = QELM_E_HG_EXISTS,
  kNoSuchHostGroup = QELM_E_NO_SUCH_HG,
  kHostGroupSecurityOff = QELM_E_HG_SECURITY_OFF,
  kHostGroup0NotDeletable = QELM_E_HG0_NOT_DELETABLE,
  kInvalidHostGroupName = QELM_E_HG_NAME,
  kNotHostGroup0 = QELM_E_NOT_HG0,
  kInvalidNodeName = QELM_E_NODE_NAME,
  kInvalidPortName = QELM_E_PORT_NAME,

  // Settings
  kInvalidWebTitle = QELM_E_INVALID_WEB_TITLE,
  kShortPage = QELM_E_SHORT_PAGE,

  // Alerts
  kMailSettingsInvalid = QELM_E_MAIL_SETTINGS_INVALID,
  kMailSettingsIoError = QELM_E_MAIL_SETTINGS_IO,
  kMailIncomplete = QELM_E_MAIL_INCOMPLETE,
  kMailRefused = QELM_E_MAIL_REFUSED,
  kProgramNotRun = QELM_E_PROGRAM_NOT_RUN,
  kAppendIoError = QELM_E_APPEND_IO,
  kAppendInvalid = QELM_E_APPEND_INVALID,
  kAppendTooLong = QELM_E_APPEND_TOO_LONG,
  kMailUnreachable = QELM_E_MAIL_UNREACHABLE,

  // Microcode
  kMicrocodeRefused = QELM_E_MICROCODE_REFUSED,
  kWrongDisk = QELM_E_WRONG_DISK,
  kReplaceFailed = QELM_E_REPLACE_FAILED,
  kRebootFailed = QELM_E_REBOOT_FAILED,
  kNotFirstDisk = QELM_E_NOT_FIRST_DISK,
  kFirstDiskFailed = QELM_E_FIRST_DISK_FAILED,
  kLaterDiskFailed = QELM_E_LATER_DISK_FAILED,
  kNoWorkingDirectory = QELM_E_WORKING_DIRECTORY,

  // Dumps
  kDumpChanged = QELM_E_DUMP_CHANGED,
  kShortMemoryRead = QELM_E_SHORT_MEMORY_READ,

  // Imported reports
  kImportHeading = QELM_E_IMPORT_HEADING,

  // The import of RAID groups and logical units
  kImportDrivesDiffer = QELM_E_IMPORT_DRIVES_DIFFER,
  kImportRaidLine = QELM_E_IMPORT_RAID_LINE,
  kImportLuLine = QELM_E_IMPORT_LU_LINE,
  kImportDriveLine = QELM_E_IMPORT_DRIVE_LINE,

  // The items of a system parameter list
  kParamStartup = QELM_E_PARAM_STARTUP,
  kParamSpareDisk = QELM_E_PARAM_SPARE_DISK,
  kParamHostConnection = QELM_E_PARAM_HOST_CONNECTION,
  kParamSerialNumber = QELM_E_PARAM_SERIAL_NUMBER,
  kParamDriveCapacity = QELM_E_PARAM_DRIVE_CAPACITY,
  kParamOption1 = QELM_E_PARAM_OPTION_1,
  kParamOption2 = QELM_E_PARAM_OPTION_2,
  kParamStriping = QELM_E_PARAM_STRIPING,
  kParamBuzzer = QELM_E_PARAM_BUZZER,
  kParamLuSizeReport = QELM_E_PARAM_LU_SIZE_REPORT,
  kParamResetMode = QELM_E_PARAM_RESET_MODE,
  kParamProcessorFailures = QELM_E_PARAM_PROCESSOR_FAILURES,
  kParamInquiry = QELM_E_PARAM_INQUIRY,
  kParamCacheMode = QELM_E_PARAM_CACHE_MODE,
  kParamTargetId = QELM_E_PARAM_TARGET_ID,
  kParamPortType = QELM_E_PARAM_PORT_TYPE,
  kParamRomResponse = QELM_E_PARAM_ROM_RESPONSE,
  kParamSaveDataPointer = QELM_E_PARAM_SAVE_DATA_POINTER,
  kParamControllerId = QELM_E_PARAM_CONTROLLER_ID,
  kParamErrorOutput = QELM_E_PARAM_ERROR_OUTPUT,
  kParamWriteVerify = QELM_E_PARAM_WRITE_VERIFY,
  kParamLan = QELM_E_PARAM_LAN,
  kParamTransferRate = QELM_E_PARAM_TRANSFER_RATE,
  kParamFdBackup = QELM_E_PARAM_FD_BACKUP,
  kParamWebTitle = QELM_E_PARAM_WEB_TITLE,
  kParamShutdownDelay = QELM_E_PARAM_SHUTDOWN_DELAY,
  // Faults in a KX440's configuration file
  kConfigPortOption = QELM_E_CONFIG_PORT_OPTION,
  kConfigGroup = QELM_E_CONFIG_GROUP,
  kConfigGroupOption = QELM_E_CONFIG_GROUP_OPTION,
  kConfigMapping = QELM_E_CONFIG_MAPPING,
  kConfigFibreSecurity = QELM_E_CONFIG_FIBRE_SECURITY,
  kConfigCommon = QELM_E_CONFIG_COMMON,
  kConfigMappingMode = QELM_E_CONFIG_MAPPING_MODE,
  kConfigController = QELM_E_CONFIG_CONTROLLER,
  kConfigPort = QELM_E_CONFIG_PORT,
  kConfigLunManagement = QELM_E_CONFIG_LUN_MANAGEMENT,
  kConfigGroupNameTwice = QELM_E_CONFIG_GROUP_NAME_TWICE,
  kConfigNicknameTwice = QELM_E_CONFIG_NICKNAME_TWICE,
  kConfigPortNameTwice = QELM_E_CONFIG_PORT_NAME_TWICE,
  kConfigGroupTwice = QELM_E_CONFIG_GROUP_TWICE,
  kConfigNoGroup0 = QELM_E_CONFIG_NO_GROUP_0,
  kConfigNewerPortOption = QELM_E_CONFIG_NEWER_PORT_OPTION,
  kConfigGroupNumber = QELM_E_CONFIG_GROUP_NUMBER,

  // The front end's password and files
  kNoPassword = QELM_E_NO_PASSWORD,
  kRuntimeVersionRefused = QELM_E_RUNTIME_VERSION,
  kNoEnvironmentMarker = QELM_E_NO_ENVIRONMENT_MARKER,
  kPasswordTooLong = QELM_E_PASSWORD_TOO_LONG,
  kNoMorvikMarker = QELM_E_NO_MORVIK_MARKER,
  kPasswordMismatch = QELM_E_PASSWORD_MISMATCH,

  // Answers of the array that the library acts on
  kSenseFormatting = 0x01020404,    // the logical unit is being formatted
  kSenseNotReady = 0x01029501,      // the controller is alive, but not serving yet
  kSenseInvalidField = 0x01052400,  // it does not know the page
  kSenseNoFeature = 0x01059536,     // the optional feature behind the page is not there
  kSenseLoginHeld = 0x010B9531,     // another host is logged in
  kSenseBusy = 0x01059600,          // it cannot deliver the diagnostic data just now
};

// The top byte of a result that carries a CHECK CONDITION.
inline constexpr uint32_t kSenseCodeForm = 0x01;
inline constexpr uint32_t kOwnErrorForm = 0x03;

// Whether the array itself refused the command, as opposed to the link or the library.
constexpr bool isArrayCode(Result rc) {
  return rc >> 24 == kSenseCodeForm || rc >> 24 == kOwnErrorForm;
}

// A value, or the failure that prevented it.
template <class T>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}
  Outcome(Result error) : error_(error) {}

  explicit operator bool() const { return value_.has_value(); }
  Result error() const { return error_; }  // kSuccess when there is a value

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Result error_ = kSuccess;
};

}  // namespace qelm
