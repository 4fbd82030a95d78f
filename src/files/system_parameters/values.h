// What stands behind the "=" of an item: how a member of WizardParam is shown, and set again.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <qelm/wizard.h>

#include "files/system_parameters/vocabulary.h"

namespace qelm::sysparam {

// The condition under which an item applies. One that depends on an earlier item is a function, so
// that an import sees what the file has just set.
using Condition = std::function<bool()>;

// A value refers to its member, so the record must outlive it.
struct Value {
  // The value is "---" unless the condition holds, and importing that runs clear().
  Value onlyIf(const Condition& applies) const;
  Value onlyIf(bool applies) const;

  std::function<std::string(const Vocabulary&)> print;
  std::function<bool(std::string_view, const Vocabulary&)> parse;  // false refuses the text
  std::function<void()> clear = [] {};  // for "---", and for an optional line that is missing
  bool quoted = false;
};

// A member that holds a number, whatever its type.
class Number {
 public:
  template <std::integral T>
  Number(T& member) : member_(&member) {}

  uint32_t get() const;
  void set(uint32_t value) const;

 private:
  std::variant<int*, uint32_t*, signed char*, unsigned char*> member_;
};

struct Alternative {
  Label label;
  uint32_t number;
  bool accepted = true;  // whether an import may choose it
};

inline constexpr Label kOn = fixed("ON");
inline constexpr Label kOff = fixed("OFF");
inline constexpr Label kYes = fixed("YES");
inline constexpr Label kNo = fixed("NO");

// One of several words. A number that has none is shown as `other`.
Value choice(Number member, const std::vector<Alternative>& words, const Label& other = {});

// One bit. The member's other bits are left alone.
Value flag(Number member, uint32_t mask, const Label& whenClear = kOff, const Label& whenSet = kOn);

// A bit that switches something off.
inline Value offFlag(Number member, uint32_t mask) { return flag(member, mask, kOn, kOff); }

// Shown like `value`; an import takes any text and changes nothing.
Value shownOnly(Value value);

// Texts, each with its own rule.
Value inquiryText(std::span<char> member);
Value address(std::span<char> member);
Value serialNumber(std::span<char> member);
Value webTitle(std::span<char> member);

Value shutdownDelay(int& delay);
Value rowCapacity(uint32_t& lastLba);
Value transferRate(WZSyncPort& port, bool hasAllRates);
Value linkSeparation(int& member);
Value fdBackup(int& member);

// `startup_attr` takes two lines: the first sets it without take-over, the second may add that.
Value startupMode(int& attribute);
Value takeOver(int& attribute);

constexpr bool isHotStandby(int attribute) {
  return attribute == QELM_STARTUP_HOT_STANDBY || attribute == QELM_STARTUP_HOT_STANDBY_TAKE_OVER;
}
constexpr bool isDualActive(int attribute) {
  return attribute == QELM_STARTUP_DUAL_ACTIVE || attribute == QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER;
}

// A port's default controller, shown as "Ctl" and its number; an import takes either controller.
Value controllerNumber(signed char& member);

// "Disable" also resets the identifier to `defaultName`.
Value controllerIdentifier(WZControllerOption& option, int ctl, std::string_view defaultName);

}  // namespace qelm::sysparam
