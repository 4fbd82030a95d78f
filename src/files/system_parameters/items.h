// The layout of the system parameter list: one table that the export prints and the import parses.
#pragma once

#include <optional>
#include <vector>

#include <qelm/wizard.h>

#include "files/system_parameters/values.h"
#include "unit/unit.h"

namespace qelm::sysparam {

inline constexpr const char* kTitle = "System parameter list.";
inline constexpr Label kCommonSeparator = "---- Common Parameter ----";
inline constexpr Label kControllerSeparators[] = {"---- CTL0 Parameter ----",
                                                  "---- CTL1 Parameter ----"};

inline constexpr Label kPortType = "Port Type";  // its heading also ends the table of target IDs

enum class Presence {
  Required,
  Optional,   // written, but a list from older microcode may lack it
  Unwritten,  // never written, but taken when a list has it
  Absent      // this array has no such line
};

// A line, and the lines that are indented below it.
struct Item {
  // Leaves the line out unless the array has it.
  Item when(bool present) const { return present ? *this : with(Presence::Absent); }
  Item with(Presence newPresence) const {
    Item item = *this;
    item.presence = newPresence;
    return item;
  }

  Label name;
  std::optional<Value> value;                  // none for a heading
  TargetId* targets = nullptr;                 // the table of target IDs follows
  std::vector<std::vector<Item>> groups = {};  // an import takes a group's lines in any order
  std::vector<Item> below = {};                // these follow the groups, in this order
  Presence presence = Presence::Required;
};

inline Item heading(const Label& name, std::vector<Item> below = {}) {
  return {.name = name, .value = {}, .below = std::move(below)};
}

// An item at the left margin, and the code for any fault in its lines.
struct Entry {
  Result refusal;
  Item item;
};
using Section = std::vector<Entry>;

// The record has been read from the unit; the sections refer to it.
Section commonSection(const Unit& unit, WizardParam& param);
Section controllerSection(const Unit& unit, WizardParam& param, int ctl);
Section closingSection(const Unit& unit, WizardParam& param);

}  // namespace qelm::sysparam
