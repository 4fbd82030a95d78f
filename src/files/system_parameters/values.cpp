#include "files/system_parameters/values.h"

#include <algorithm>

#include "convert/settings/sync_rates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/words.h"

namespace qelm::sysparam {
namespace {

constexpr std::string_view kNotApplicable = "---";

bool isOneWord(std::string_view text) { return checkCharCode(text, '!', '~'); }

// A text that an import takes when it fits the member and passes `isValid`.
Value checkedText(std::span<char> member, bool (*isValid)(std::string_view)) {
  return {.print = [=](const Vocabulary&) { return std::string{textOf(member)}; },
          .parse =
              [=](std::string_view text, const Vocabulary&) {
                if (text.size() >= member.size() || !isValid(text)) return false;
                copyText(member, text);
                return true;
              }};
}

// "Manual(3E8)"
std::optional<uint32_t> parseManualCapacity(std::string_view text) {
  constexpr size_t kLongestNumber = 8;
  if (!takePrefix(text, "Manual(") || !text.ends_with(')')) return std::nullopt;
  text = trimLeadingBlanks(text.substr(0, text.size() - 1));
  if (text.size() > kLongestNumber) return std::nullopt;
  if (!takePrefix(text, "0x")) takePrefix(text, "0X");
  return parseNumber<uint32_t>(text, 16);
}

// The name in "(ALPHA C0)"; a blank when there is none. Either suffix suits either controller.
std::optional<std::string_view> parseIdentifier(std::string_view text) {
  constexpr size_t kLongestName = sizeof WZControllerOption::id_front - 1;
  const auto isSuffix = [](std::string_view rest) {
    rest = trimLeadingBlanks(rest);
    return rest == "C0)" || rest == "C1)";
  };
  if (!takePrefix(text, "(")) return std::nullopt;
  if (isSuffix(text)) return " ";

  text = trimLeadingBlanks(text);
  const std::string_view name = text.substr(0, std::min(text.find(' '), kLongestName));
  if (!isOneWord(name) || !isSuffix(text.substr(name.size()))) return std::nullopt;
  return name;
}

}  // namespace

Value Value::onlyIf(const Condition& applies) const {
  Value value = *this;
  value.print = [applies, print = print](const Vocabulary& vocabulary) {
    return applies() ? print(vocabulary) : std::string{kNotApplicable};
  };
  value.parse = [applies, inner = *this](std::string_view text, const Vocabulary& vocabulary) {
    if (applies()) return inner.parse(text, vocabulary);
    inner.clear();
    return text == kNotApplicable;
  };
  return value;
}

Value Value::onlyIf(bool applies) const {
  return onlyIf(Condition{[applies] { return applies; }});
}

uint32_t Number::get() const {
  return std::visit([](auto* member) { return static_cast<uint32_t>(*member); }, member_);
}

void Number::set(uint32_t value) const {
  std::visit([value]<class T>(T* member) { *member = static_cast<T>(value); }, member_);
}

Value choice(Number member, const std::vector<Alternative>& words, const Label& other) {
  const auto print = [=](const Vocabulary& vocabulary) {
    const auto word = std::ranges::find(words, member.get(), &Alternative::number);
    return std::string{vocabulary.spell(word == words.end() ? other : word->label)};
  };
  const auto parse = [=](std::string_view text, const Vocabulary& vocabulary) {
    const auto word = std::ranges::find_if(words, [&](const Alternative& candidate) {
      return candidate.accepted && text == vocabulary.spell(candidate.label);
    });
    if (word != words.end()) member.set(word->number);
    return word != words.end();
  };
  return {print, parse, [=] { member.set(0); }};
}

Value flag(Number member, uint32_t mask, const Label& whenClear, const Label& whenSet) {
  const auto store = [=](bool set) {
    member.set(set ? member.get() | mask : member.get() & ~mask);
  };
  const auto print = [=](const Vocabulary& vocabulary) {
    return std::string{vocabulary.spell(member.get() & mask ? whenSet : whenClear)};
  };
  const auto parse = [=](std::string_view text, const Vocabulary& vocabulary) {
    const bool set = text == vocabulary.spell(whenSet);
    store(set);
    return set || text == vocabulary.spell(whenClear);
  };
  return {print, parse, [=] { store(false); }};
}

Value shownOnly(Value value) {
  value.parse = [](std::string_view, const Vocabulary&) { return true; };
  return value;
}

// Hosts expect the texts of inquiry data to be filled with blanks.
Value inquiryText(std::span<char> member) {
  Value value = checkedText(member, isOneWord);
  value.parse = [=, store = value.parse](std::string_view text, const Vocabulary& vocabulary) {
    if (!store(text, vocabulary)) return false;
    std::ranges::replace(member.first(member.size() - 1), '\0', ' ');
    return true;
  };
  return value;
}

// The form of an address is checked when the record is converted for the array.
Value address(std::span<char> member) {
  return checkedText(member, [](std::string_view text) { return !text.empty(); });
}

Value serialNumber(std::span<char> member) {
  return checkedText(member, [](std::string_view text) {
    return text.empty() || (text.size() == 4 && checkCharCode(text, '0', '9') && text != "0000");
  });
}

Value webTitle(std::span<char> member) {
  Value value =
      checkedText(member, [](std::string_view text) { return checkCharCode(text, ' ', '~'); });
  value.quoted = true;
  return value;
}

// What follows the number, such as a unit, is ignored.
Value shutdownDelay(int& delay) {
  constexpr int kLongestDelay = 60;
  const auto parse = [&delay](std::string_view text, const Vocabulary&) {
    const std::optional<int> number = takeDecimal(text);
    if (!number || !inRange(*number, 0, kLongestDelay)) return false;
    delay = *number;
    return true;
  };
  return {[&delay](const Vocabulary&) { return std::to_string(delay); }, parse,
          [&delay] { delay = 0; }};
}

Value rowCapacity(uint32_t& lastLba) {
  const Value named = choice(lastLba, {{fixed("None"), 0},
                                       {fixed("4GB"), 0x007E6917},
                                       {fixed("9GB"), 0x010602D7},
                                       {fixed("18GB"), 0x02176FF3},
                                       {fixed("36GB"), 0x042C4703},
                                       {fixed("72GB"), 0x08593DB7}});
  const auto print = [named, &lastLba](const Vocabulary& vocabulary) {
    const std::string word = named.print(vocabulary);
    return word.empty() ? formatText("Manual(%08X)", lastLba) : word;
  };
  const auto parse = [named, &lastLba](std::string_view text, const Vocabulary& vocabulary) {
    const std::optional<uint32_t> manual = parseManualCapacity(text);
    if (manual) lastLba = *manual;
    return manual || named.parse(text, vocabulary);
  };
  return {print, parse};
}

// The numbers are SCSI transfer period factors.
Value transferRate(WZSyncPort& port, bool hasAllRates) {
  constexpr Label kStandard = fixed("STANDARD");
  const bool fastBoard = port.board_type == SyncRates::kFastBoard;
  const Value rate = choice(port.rate,
                            {{kStandard, 0},
                             {fixed("ASYNC"), 255},
                             {fixed("5(10)MB/S"), 50},
                             {fixed("10(20)MB/S"), 25},
                             {fixed("13(26)MB/S"), 18, hasAllRates},
                             {fixed("20(40)MB/S"), 12},
                             {fixed("33(66)MB/S"), 11, hasAllRates && fastBoard},
                             {fixed("40(80)MB/S"), 10, fastBoard}},
                            kStandard);
  // The rate of an unknown board is shown, but cannot be set.
  return {rate.onlyIf(port.board_type != 0).print,
          rate.onlyIf(SyncRates::isRatedBoard(port.board_type)).parse, rate.clear};
}

// Kept for compatibility: where it does not apply, an import switches it on.
Value linkSeparation(int& member) {
  constexpr int kSeparated = 4;
  Value value = flag(member, kSeparated);
  value.clear = [&member] { member = kSeparated; };
  return value;
}

// Not a setting of the array, but a request that goes with the import; every list proposes it.
Value fdBackup(int& member) {
  Value value = flag(member, 0x80, kNo, kYes);
  value.print = [](const Vocabulary& vocabulary) { return std::string{vocabulary.spell(kYes)}; };
  return value;
}

// Of two entries with one word, an import takes the first.
Value startupMode(int& attribute) {
  return choice(attribute, {{"Single Mode", QELM_STARTUP_SINGLE},
                            {"Dual Active Mode", QELM_STARTUP_DUAL_ACTIVE},
                            {"Dual Active Mode", QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER},
                            {"Hot Standby Mode", QELM_STARTUP_HOT_STANDBY},
                            {"Hot Standby Mode", QELM_STARTUP_HOT_STANDBY_TAKE_OVER}});
}

Value takeOver(int& attribute) {
  const Value active = choice(attribute, {{"Not Used", QELM_STARTUP_DUAL_ACTIVE},
                                          {"Used", QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER}});
  const Value standby = choice(attribute, {{"Not Used", QELM_STARTUP_HOT_STANDBY},
                                           {"Used", QELM_STARTUP_HOT_STANDBY_TAKE_OVER}});
  const auto current = [=, &attribute] { return isHotStandby(attribute) ? standby : active; };
  return {[=](const Vocabulary& vocabulary) { return current().print(vocabulary); },
          [=](std::string_view text, const Vocabulary& vocabulary) {
            return current().parse(text, vocabulary);
          }};
}

Value controllerNumber(signed char& member) {
  Value value = choice(member, {{fixed("Ctl0"), 0}, {fixed("Ctl1"), 1}});
  value.print = [&member](const Vocabulary&) { return formatText("Ctl%d", member); };
  return value;
}

Value controllerIdentifier(WZControllerOption& option, int ctl, std::string_view defaultName) {
  static constexpr int kEnabled = 1;
  const Value mode = choice(option.id_mode, {{"Disable", 0}, {"Enable", kEnabled}});
  const auto print = [=, &option](const Vocabulary& vocabulary) {
    if (option.id_mode != kEnabled) return mode.print(vocabulary);
    const std::string name{textOf(option.id_front)};
    return mode.print(vocabulary) + formatText("(%s C%d)", name.c_str(), ctl);
  };
  const auto parse = [=, &option](std::string_view text, const Vocabulary& vocabulary) {
    const std::string_view word = text.substr(0, text.find('('));
    if (!mode.parse(word, vocabulary)) return false;
    if (option.id_mode != kEnabled) {
      copyText(option.id_front, defaultName);
      return word == text;
    }
    const std::optional<std::string_view> name = parseIdentifier(text.substr(word.size()));
    if (name) copyText(option.id_front, *name);
    return name.has_value();
  };
  return {print, parse};
}

}  // namespace qelm::sysparam
