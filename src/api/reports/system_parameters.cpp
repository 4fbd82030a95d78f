#include <memory>

#include <qelm/system_parameters.h>

#include "api/frame.h"
#include "files/system_parameters/param_file_import.h"
#include "files/system_parameters/wizard_constitute.h"

using namespace qelm;
using namespace qelm::sysparam;

namespace {

Outcome<Vocabulary> vocabularyFor(int language) {
  return Vocabulary::create(language == QELM_LIST_ENGLISH ? Language::English
                                                          : Language::JapaneseEuc);
}

}  // namespace

KXResult KX_SystemParamExport(const char* name, const char* path, int wizardMode, int language) {
  return apiCall(__func__, {name, path, wizardMode, language}, [&] {
    if (Result rc = getUnit(name).error()) return rc;
    const bool running = wizardMode == QELM_WIZARD_RUNNING;
    if (!running && wizardMode != QELM_WIZARD_ALTERNATIVE) return kInvalidArgument;
    Outcome<Vocabulary> vocabulary = vocabularyFor(language);
    if (!vocabulary) return vocabulary.error();

    const WizardMode mode = running ? WizardMode::Read : WizardMode::SecondRead;
    return std::make_unique<WizardConstitute>(std::move(*vocabulary), mode)->outputFile(name, path);
  });
}

KXResult KX_SystemParamImport(const char* name, const char* path, int language) {
  return apiCall(__func__, {name, path, language}, [&] {
    if (language != QELM_LIST_ENGLISH && language != QELM_LIST_JAPANESE) return kInvalidArgument;
    return withInitializedUnit(name, [&](Unit& unit) {
      Outcome<Vocabulary> vocabulary = vocabularyFor(language);
      if (!vocabulary) return vocabulary.error();

      const auto param = std::make_unique<WizardParam>();
      const Result rc = ParamFileImport{unit, std::move(*vocabulary)}.getParamData(path, *param);
      if (rc) return rc;
      return Result{
          KX_SetWizardParam(name, param.get(), unit.getMicro().c_str(), unit.getDeviceType())};
    });
  });
}
