// How the parameters of a native method become the arguments of its KX_ function.
//
// Making an argument cannot fail: it converts and allocates only in call(), inside the frame.
#pragma once

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "data_classes.h"

namespace qelm::jni {

// Ends a native method. Its frame catches this and throws the code in Java.
struct Failure {
  KXResult code;
};

inline void check(KXResult result) {
  if (result != QELM_OK) throw Failure{result};
}

inline void require(bool condition, KXResult otherwise) {
  if (!condition) throw Failure{otherwise};
}

// A native method is bound by its name alone, so nothing has checked that the front end declared
// the same parameter types. A record needs no such check: its fields are looked up by type.
inline void requireInstance(JNIEnv* env, jobject argument, const char* className) {
  require(argument, QELM_E_INVALID_ARGUMENT);
  const Local<jclass> type{env, find_class(env, className)};
  require(type && env->IsInstanceOf(argument, type), kConversionFailed);
}

struct Free {
  void operator()(void* memory) const { std::free(memory); }
};

// Zero-filled records or bytes. A Java thread's stack is too small for the largest, and calloc
// leaves untouched what a caller asks for in excess.
template <class T>
class Buffer {
 public:
  explicit Buffer(size_t count = 1)
      : memory_(static_cast<T*>(std::calloc(count > 0 ? count : 1, sizeof(T)))) {
    if (!memory_) throw std::bad_alloc{};
  }

  T* get() const { return memory_.get(); }
  T* release() { return memory_.release(); }

 private:
  std::unique_ptr<T, Free> memory_;
};

// The one record of its kind that the bridge keeps for the life of the process, for a record so
// large that allocating and clearing it anew in every call would show. A call takes it and
// gives it back when it ends. A call that overlaps another gets a zero-filled record of its own,
// so that no two fill the same one. The `KX_` function must clear the record before it fills it.
template <class T>
class KeptRecord {
 public:
  KeptRecord() : memory_(spare_.exchange(nullptr, std::memory_order_acquire)) {
    if (!memory_) memory_.reset(Buffer<T>{}.release());
  }
  KeptRecord(const KeptRecord&) = delete;
  KeptRecord& operator=(const KeptRecord&) = delete;
  ~KeptRecord() {
    T* none = nullptr;
    if (spare_.compare_exchange_strong(none, memory_.get(), std::memory_order_release)) {
      static_cast<void>(memory_.release());
    }
  }

  T* get() const { return memory_.get(); }

 private:
  static inline constinit std::atomic<T*> spare_{nullptr};

  std::unique_ptr<T, Free> memory_;
};

enum class Null { Refused, IsEmpty };

// A String, cut silently to a buffer of so many bytes.
template <size_t Size, Null null = Null::Refused>
class Text {
 public:
  explicit Text(jstring string) : string_(string) {}

  void copyText(JNIEnv* env) {
    if (!string_ && null == Null::IsEmpty) return;
    requireInstance(env, string_, kStringClass);
    if (env->GetStringLength(string_) > 0) {
      check(jni_jstring_to_char_array(env, string_, bytes_, Size));
    }
  }

  operator const char*() const { return bytes_; }

 private:
  jstring string_;
  char bytes_[Size]{};
};

inline constexpr size_t kUnitNameSize = sizeof UnitParam::unit_name;
inline constexpr size_t kLongTextSize = 1024;

using UnitName = Text<kUnitNameSize>;
using LongText = Text<kLongTextSize>;

// A String of any length.
class WholeText {
 public:
  explicit WholeText(jstring string) : string_(string) {}

  void copyText(JNIEnv* env) {
    requireInstance(env, string_, kStringClass);
    const StringBytes bytes{env, string_};
    require(bytes.get(), kConversionFailed);
    bytes_ = bytes.get();
  }

  operator const char*() const { return bytes_.c_str(); }

 private:
  jstring string_;
  std::string bytes_;
};

// An object of a data class, as the record that the function reads.
template <class Record>
class In {
 public:
  In(const DataClass<Record>& type, jobject object) : type_(type), object_(object) {}

  void fillRecord(JNIEnv* env) {
    require(type_.toC(env, object_, record_.emplace().get()) == 0, kConversionFailed);
  }

  operator Record*() const { return record_->get(); }

 private:
  const DataClass<Record>& type_;
  jobject object_;
  std::optional<Buffer<Record>> record_;
};

// Converts the arguments, calls the function and throws its failure. All texts come before the
// first record, so a null String is reported ahead of a bad object wherever it stands.
template <class Function, class... Arguments>
void call(JNIEnv* env, Function function, Arguments&&... arguments) {
  [[maybe_unused]] const auto copyText = [env](auto& argument) {
    if constexpr (requires { argument.copyText(env); }) argument.copyText(env);
  };
  [[maybe_unused]] const auto fillRecord = [env](auto& argument) {
    if constexpr (requires { argument.fillRecord(env); }) argument.fillRecord(env);
  };
  (copyText(arguments), ...);
  (fillRecord(arguments), ...);
  check(function(arguments...));
}

}  // namespace qelm::jni
