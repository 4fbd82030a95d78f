// A stand-in for libqelm740 that keeps the arguments of its last call, and answers as
// FakeLibrary.java has told it to. Each thread has an exchange of its own.
#pragma once

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <qelm/all_information.h>
#include <qelm/raw_access.h>

namespace qelm::fake {

struct Exchange {
  KXResult result = 0;
  std::map<size_t, std::string> outputs;  // by the number of the argument that they go to
  bool prints = false;

  std::string function;
  std::vector<std::string> arguments;
};

inline thread_local Exchange exchange;

// An argument as bytes: a number, a text without its NUL, or what a pointer points to.
template <class T>
std::string bytesOf(T argument) {
  if constexpr (std::is_same_v<T, Unit*>) {
    return {};
  } else if constexpr (std::is_same_v<T, const char*>) {
    return argument;
  } else if constexpr (std::is_same_v<T, const unsigned char*>) {
    return {argument, argument + 512};  // the selection of logical units
  } else if constexpr (std::is_pointer_v<T>) {
    return {reinterpret_cast<const char*>(argument), sizeof *argument};
  } else {
    return bytesOf(&argument);
  }
}

template <class T>
void receiveArgument(T argument) {
  const std::string& output = exchange.outputs[exchange.arguments.size()];
  exchange.arguments.push_back(bytesOf(argument));
  // The library clears this record before it fills it, and the bridge relies on that.
  if constexpr (std::is_same_v<T, ArrayAllInformation*>) std::memset(argument, 0, sizeof *argument);
  if constexpr (std::is_same_v<T, char**>) {
    if (exchange.result == 0) *argument = ::strdup(output.c_str());
  } else if constexpr (std::is_convertible_v<T, void*>) {
    std::memcpy(static_cast<void*>(argument), output.data(), output.size());
  }
}

template <class... Arguments>
KXResult receive(const char* function, Arguments... arguments) {
  exchange.function = function;
  exchange.arguments.clear();
  if (exchange.prints) std::putchar(' ');
  (receiveArgument(arguments), ...);
  return exchange.result;
}

}  // namespace qelm::fake
