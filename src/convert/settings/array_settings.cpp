#include "convert/settings/array_settings.h"

#include "convert/one_way.h"
#include "pages/settings/online_verify.h"
#include "pages/settings/system.h"

namespace qelm {
namespace {

// A member of a record that page 0x3B holds as a plain number.
template <class Record>
struct Number {
  int Record::*member;
  int bits;
  int (*get)(const ModeParam3B&);
  int (*set)(const ModeParam3B&, int);
};

// The accessors are templates, so a table cannot point to them.
#define ACCESSORS(getter, setter)                        \
  [](const ModeParam3B& page) { return page.getter(); }, \
      [](const ModeParam3B& page, int value) { return page.setter(value); }

// clang-format off
constexpr Number<Threshold> kThresholds[] = {
    {&Threshold::mechanical_recover,    16, ACCESSORS(getMechanicalRecover,   setMechanicalRecover)},
    {&Threshold::mechanical_unrecover,  16, ACCESSORS(getMechanicalUnrecover, setMechanicalUnrecover)},
    {&Threshold::media_recover,         16, ACCESSORS(getMediaRecover,        setMediaRecover)},
    {&Threshold::media_unrecover,       16, ACCESSORS(getMediaUnrecover,      setMediaUnrecover)},
    {&Threshold::read_write_recover,    16, ACCESSORS(getReadWriteRecover,    setReadWriteRecover)},
    {&Threshold::read_write_unrecover,  16, ACCESSORS(getReadWriteUnrecover,  setReadWriteUnrecover)},
    {&Threshold::drive_recover,         16, ACCESSORS(getDriveRecover,        setDriveRecover)},
    {&Threshold::drive_unrecover,       16, ACCESSORS(getDriveUnrecover,      setDriveUnrecover)},
    {&Threshold::controller_recover,    16, ACCESSORS(getHardwareRecover,     setHardwareRecover)},
    {&Threshold::controller_unrecover,  16, ACCESSORS(getHardwareUnrecover,   setHardwareUnrecover)},
    {&Threshold::scsi_recover,          16, ACCESSORS(getSCSIRecover,         setSCSIRecover)},
    {&Threshold::scsi_unrecover,        16, ACCESSORS(getSCSIUnrecover,       setSCSIUnrecover)},
    {&Threshold::correctable_error,     16, ACCESSORS(getCorrectableError,    setCorrectableError)},
    {&Threshold::uncorrectable_error,   16, ACCESSORS(getUncorrectableError,  setUncorrectableError)},
};

constexpr Number<PrefetchInformation> kPrefetch[] = {
    {&PrefetchInformation::stg_rd0,     16, ACCESSORS(getStaging0,            setStaging0)},
    {&PrefetchInformation::stg_rd1,     16, ACCESSORS(getStaging1,            setStaging1)},
    {&PrefetchInformation::stg_rd5,     16, ACCESSORS(getStaging5,            setStaging5)},
    {&PrefetchInformation::stg_next,     8, ACCESSORS(getNext,                setNext)},
    {&PrefetchInformation::stg_hed_size, 8, ACCESSORS(getHeadSize,            setHeadSize)},
};
// clang-format on

#undef ACCESSORS

ConverterPtr numberReader(const auto& numbers, auto& record) {
  return makePageReader<ModeParam3B>(kSystemPage, [&](const ModeParam3B& page) {
    for (const auto& number : numbers) record.*number.member = number.get(page);
  });
}

Result checkNumbers(const auto& numbers, const auto& record) {
  for (const auto& number : numbers) {
    if (!fitsField(record.*number.member, number.bits)) return kInvalidArgument;
  }
  return kSuccess;
}

ConverterPtr numberWriter(const auto& numbers, const auto& record) {
  return makePageWriter<ModeParam3B>(kSystemPage, [&](const ModeParam3B& page) {
    for (const auto& number : numbers) number.set(page, record.*number.member);
  });
}

}  // namespace

ConverterPtr ThresholdConverter::create(Threshold& record) {
  return numberReader(kThresholds, record);
}

Result ThresholdConverter::check(const Threshold& record) {
  return checkNumbers(kThresholds, record);
}

ConverterPtr ThresholdConverter::createWriter(const Threshold& record) {
  return numberWriter(kThresholds, record);
}

ConverterPtr PrefetchInformationConverter::create(PrefetchInformation& record) {
  return numberReader(kPrefetch, record);
}

Result PrefetchInformationConverter::check(const PrefetchInformation& record) {
  return checkNumbers(kPrefetch, record);
}

ConverterPtr PrefetchInformationConverter::createWriter(const PrefetchInformation& record) {
  return numberWriter(kPrefetch, record);
}

ConverterPtr WarningInfoConverter::create(WarningInfo& record) {
  return makePageReader<ModeParam35>(kOnlineVerifyPage, [&](const ModeParam35& page) {
    record.report_mode = page.getWarningInfoMode();
  });
}

Result WarningInfoConverter::check(const WarningInfo& record) {
  return fitsField(record.report_mode, 4) ? kSuccess : kInvalidArgument;
}

ConverterPtr WarningInfoConverter::createWriter(const WarningInfo& record) {
  return makePageWriter<ModeParam35>(kOnlineVerifyPage, [&](const ModeParam35& page) {
    page.setWarningInfoMode(record.report_mode);
  });
}

ConverterPtr OnlineVerifyConverter::create(OnlineVerify& record) {
  return makePageReader<ModeParam35>(kOnlineVerifyPage, [&](const ModeParam35& page) {
    constexpr int kDefaultIdlingTime = 10;
    const int idlingTime = page.getIdlingTime();
    record.test = static_cast<unsigned char>(page.getOV());
    record.idling_time = idlingTime == 0 ? kDefaultIdlingTime : idlingTime;
  });
}

ConverterPtr OnlineVerifyConverter::createWriter(const OnlineVerify& record) {
  return makePageWriter<ModeParam35>(kOnlineVerifyPage, [&](const ModeParam35& page) {
    if (!fitsField(record.idling_time, 7)) return kInvalidArgument;
    page.setOV(record.test);
    page.setIdlingTime(record.idling_time);
    return kSuccess;
  });
}

}  // namespace qelm
