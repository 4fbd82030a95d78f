// The frame of every interface function. A function states only its own checks, in their order:
//
//   KXResult KX_GetSomething(const char* name, Something* record) {
//     return apiCall(__func__, {name, record}, [&] {
//       if (!record) return kInvalidArgument;
//       return withInitializedUnit(name, [&](Unit& unit) {
//         return unit.modeSense(*SomethingConverter::create(unit, *record));
//       });
//     });
//   }
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>

#include <qelm/base.h>

#include "core/log.h"
#include "core/result.h"
#include "unit/unit.h"
#include "unit/unit_manager.h"

namespace qelm {

// The arguments of a call as the "Execute" line shows them: the low 32 bits of each.
class ArgumentWords {
 public:
  ArgumentWords(auto... arguments) : words_{toWord(arguments)...}, count_(sizeof...(arguments)) {}

  std::span<const uint32_t> get() const { return std::span{words_}.first(count_); }

 private:
  static uint32_t toWord(std::integral auto value) { return static_cast<uint32_t>(value); }
  static uint32_t toWord(const void* pointer) {
    return toWord(reinterpret_cast<uintptr_t>(pointer));
  }

  std::array<uint32_t, 12> words_;
  size_t count_;
};

// Runs the body of a function that writes no API log lines. Nothing thrown leaves the library;
// all that can be thrown is the failure to get storage.
KXResult guarded(auto body) {
  try {
    return Result{body()};
  } catch (const std::exception&) {
    return kOutOfMemory;
  }
}

// Runs a body between the "Execute" and "Exit" lines. Exhausted memory leaves no "Exit" line.
KXResult apiCall(const char* function, const ArgumentWords& arguments, auto body) {
  return guarded([&] {
    apilogPut(function, arguments.get());
    const Result rc = body();
    apilogExit(function, rc);
    return rc;
  });
}

// Looks a unit up and hands it to the body; the array has not been contacted.
Result withUnit(const char* name, auto body) {
  const Outcome<UnitParam> record = getUnit(name);
  if (!record) return record.error();
  Unit unit{*record};
  return body(unit);
}

// The same, with controller 0 or 1 made current; the array is not compared with its registration.
Result withController(const char* name, int ctl, auto body) {
  return withUnit(name, [&](Unit& unit) {
    if (Result rc = unit.useController(ctl)) return rc;
    return body(unit);
  });
}

// What a function demands of a unit, in the order in which it is tested.
struct Gate {
  Model oldest = kKX220;  // a model outside these gives `refusal`, before any contact
  Model newest = kKX440;
  int controller = QELM_ANY_CONTROLLER;  // the one to check and to talk to
  Revision since;                        // older microcode gives kNotSupported
  Result refusal = kWrongModel;
  Result (*lastCheck)(Unit&) = nullptr;

  Result pass(Unit& unit) const {
    if (unit.getKXType() < oldest || unit.getKXType() > newest) return refusal;
    if (Result rc = unit.initializeController(controller)) return rc;
    if (!unit.getMicro().isAtLeast(since)) return kNotSupported;
    return lastCheck ? lastCheck(unit) : kSuccess;
  }
};

inline constexpr Gate kBeforeKX440{.newest = kKX330};
inline constexpr Gate kOnlyKX440{.oldest = kKX440};
inline constexpr Gate kKX440From0602{.oldest = kKX440, .since = "0602"};  // the same as "0652"

// For the functions that answer a KX220 with "not supported".
inline constexpr Gate kFromKX330{.oldest = kKX330, .refusal = kNotSupported};

// Looks a unit up, checks the array, and hands the unit to the body.
Result withInitializedUnit(const char* name, const Gate& gate, auto body) {
  return withUnit(name, [&](Unit& unit) {
    if (Result rc = gate.pass(unit)) return rc;
    return body(unit);
  });
}

Result withInitializedUnit(const char* name, auto body) {
  return withInitializedUnit(name, Gate{}, body);
}

// The whole work of a function whose converter can be made before the unit is known.
inline Result readWith(const char* name, const Gate& gate, StructConverter& converter) {
  return withInitializedUnit(name, gate, [&](Unit& unit) { return unit.modeSense(converter); });
}

inline Result writeWith(const char* name, const Gate& gate, StructConverter& converter) {
  return withInitializedUnit(name, gate, [&](Unit& unit) { return unit.modeSelect(converter); });
}

}  // namespace qelm
