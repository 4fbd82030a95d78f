// The whole of an interface function that takes a unit's name and one record.
#pragma once

#include "api/frame.h"

namespace qelm {

template <class Converter, class Record>
KXResult getRecord(const char* function, const char* name, Record* record, const Gate& gate = {}) {
  return apiCall(function, {name, record}, [&] {
    if (!record) return kInvalidArgument;
    return readWith(name, gate, *Converter::create(*record));
  });
}

// Where the converter has a check(), the record must pass it before the unit is looked up.
template <class Converter, class Record>
KXResult setRecord(const char* function, const char* name, const Record* record,
                   const Gate& gate = {}) {
  return apiCall(function, {name, record}, [&] {
    if (!record) return kInvalidArgument;
    if constexpr (requires { Converter::check(*record); }) {
      if (Result rc = Converter::check(*record)) return rc;
    }
    return writeWith(name, gate, *Converter::createWriter(*record));
  });
}

}  // namespace qelm
