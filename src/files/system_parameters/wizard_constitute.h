// Writes the system parameter list.
#pragma once

#include "convert/wizard/wizard_param.h"
#include "files/constitute_output.h"
#include "files/system_parameters/items.h"

namespace qelm::sysparam {

class WizardConstitute final : public ConstituteOutput {
 public:
  // `mode` is one of the two reads.
  WizardConstitute(Vocabulary vocabulary, WizardMode mode)
      : ConstituteOutput(kTitle), vocabulary_(std::move(vocabulary)), mode_(mode) {}

 private:
  Result outputBody() override;
  void print(const Section& section);
  void print(const Item& item, size_t indent);

  Vocabulary vocabulary_;
  WizardMode mode_;
  int currentController_ = 0;  // whose section is being written
};

}  // namespace qelm::sysparam
