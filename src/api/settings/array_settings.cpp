#include "convert/settings/array_settings.h"

#include <qelm/settings.h>

#include "api/records.h"

using namespace qelm;

KXResult KX_GetThreshold(const char* name, Threshold* threshold) {
  return getRecord<ThresholdConverter>(__func__, name, threshold);
}

KXResult KX_SetThreshold(const char* name, const Threshold* threshold) {
  return setRecord<ThresholdConverter>(__func__, name, threshold);
}

KXResult KX_GetWarningInfo(const char* name, WarningInfo* info) {
  return getRecord<WarningInfoConverter>(__func__, name, info, kFromKX330);
}

KXResult KX_SetWarningInfo(const char* name, const WarningInfo* info) {
  return setRecord<WarningInfoConverter>(__func__, name, info, kFromKX330);
}

KXResult KX_GetPrefetchInformation(const char* name, PrefetchInformation* info) {
  return getRecord<PrefetchInformationConverter>(__func__, name, info);
}

KXResult KX_SetPrefetchInformation(const char* name, const PrefetchInformation* info) {
  return setRecord<PrefetchInformationConverter>(__func__, name, info);
}

KXResult KX_GetOnlineVerify(const char* name, OnlineVerify* verify) {
  return getRecord<OnlineVerifyConverter>(__func__, name, verify);
}

KXResult KX_SetOnlineVerify(const char* name, const OnlineVerify* verify) {
  return setRecord<OnlineVerifyConverter>(__func__, name, verify);
}
