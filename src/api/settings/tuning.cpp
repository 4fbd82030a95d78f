#include "convert/settings/tuning.h"

#include <qelm/tuning.h>

#include "api/records.h"

using namespace qelm;

KXResult KX_GetOnlineSystemParam(const char* name, OnlineSystemParam* param) {
  return getRecord<OnlineSystemParamConverter>(__func__, name, param, kKX440From0602);
}

KXResult KX_SetOnlineSystemParam(const char* name, const OnlineSystemParam* param) {
  return setRecord<OnlineSystemParamConverter>(__func__, name, param, kKX440From0602);
}

KXResult KX_GetOnlineTuningParam(const char* name, OnlineTuningParam* param) {
  return getRecord<OnlineTuningParamConverter>(__func__, name, param, kKX440From0602);
}

KXResult KX_SetOnlineTuningParam(const char* name, const OnlineTuningParam* param) {
  return setRecord<OnlineTuningParamConverter>(__func__, name, param, kKX440From0602);
}

KXResult KX_GetTuningParam(const char* name, TuningParam* param) {
  return getRecord<TuningParamConverter>(__func__, name, param, kKX440From0602);
}

KXResult KX_SetTuningParam(const char* name, const TuningParam* param) {
  return setRecord<TuningParamConverter>(__func__, name, param, kKX440From0602);
}

KXResult KX_SetTresspassMode() { return kSuccess; }
