#include "files/system_parameters/wizard_constitute.h"

#include <memory>

#include "files/system_parameters/target_table.h"

namespace qelm::sysparam {

Result WizardConstitute::outputBody() {
  if (!unit().getMicro().isAtLeast("0408")) return kNotSupported;
  const auto param = std::make_unique<WizardParam>();
  const auto converter = WizardParamConverter::create(*param, mode_);
  if (Result rc = unit().modeSense(*converter)) return rc;

  print(heading(kCommonSeparator), 0);
  print(commonSection(unit(), *param));
  for (int ctl = 0; ctl < unit().getControllerCount(); ++ctl) {
    if (converter->getControllerError(ctl)) continue;
    currentController_ = ctl;
    print(heading(kControllerSeparators[ctl]), 0);
    print(controllerSection(unit(), *param, ctl));
  }
  print(closingSection(unit(), *param));
  file().print("\n");
  return kSuccess;
}

void WizardConstitute::print(const Section& section) {
  for (const Entry& entry : section) print(entry.item, 0);
}

void WizardConstitute::print(const Item& item, size_t indent) {
  if (item.presence == Presence::Absent || item.presence == Presence::Unwritten) return;

  std::string text(indent, ' ');
  text += vocabulary_.spell(item.name);
  if (unit().getKXType() == kKX220) text += item.name.tag;
  if (item.value) {
    const std::string quote = item.value->quoted ? "\"" : "";
    text += " = " + quote + item.value->print(vocabulary_) + quote;
  }
  file().print(text + '\n');

  if (item.targets) printTargetTable(file(), unit(), currentController_, *item.targets);
  for (const std::vector<Item>& group : item.groups) {
    for (const Item& member : group) print(member, indent + 2);
  }
  for (const Item& below : item.below) print(below, indent + 2);
}

}  // namespace qelm::sysparam
