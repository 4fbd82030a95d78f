#include "sim/families/running_options.h"

namespace sim {

RunningOptions::RunningOptions(Array& array) {
  if (array.profile().model() != KX330) return;
  Page& page = array.addPage(0x3E18, 88, Page::Scope::PerController);
  page.image(0).putText(84, 2, "C0");
  page.image(1).putText(84, 2, "C1");
  page.onWrite([&page](const Command& command, const Image& body) {
    page.image(command.controller).take(body, 8, 76);  // neither the flags nor the name's suffix
    return Status{};
  });
}

}  // namespace sim
