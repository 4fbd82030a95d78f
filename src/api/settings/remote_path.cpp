#include "convert/settings/remote_path.h"

#include <qelm/remote_path.h>

#include "api/records.h"

using namespace qelm;

KXResult KX_GetZelkSrcPath(const char* name, ZelkSrcInfo* info) {
  return getRecord<ReferZelkConverter>(__func__, name, info, kFromKX330);
}

KXResult KX_SetZelkSrcPath(const char* name, const ZelkSrcArrayUnit* partner) {
  return setRecord<SetZelkConverter>(__func__, name, partner, kFromKX330);
}

KXResult KX_DelZelkSrcPath(const char* name) {
  return apiCall(__func__, {name},
                 [&] { return writeWith(name, kFromKX330, *SetZelkConverter::createRemover()); });
}
