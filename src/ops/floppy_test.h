// The floppy-drive test: its status for the caller, and the controller's answer in a file.
#pragma once

#include <string>
#include <utility>

#include "core/files.h"
#include "pages/diagnostic/floppy_test.h"
#include "unit/converter.h"

namespace qelm {

class FDDTestExport final : public DiagnosticConverter {
 public:
  FDDTestExport(int& status, std::string path) : status_(status), path_(std::move(path)) {}

  std::optional<DiagParam> getSendDiag(int /*piece*/) const override {
    return DiagParamFC::create();
  }

  Result paramToStruct(const DiagParam& result) override {
    if (result.getSize() < kFileLength) return kProtocolError;
    status_ = DiagParamFC{result}.getFDStatus();
    return writeFile(path_, result.getBytes().getRange(0, kFileLength));
  }

 private:
  static constexpr int kFileLength = 48;

  int& status_;
  std::string path_;
};

}  // namespace qelm
