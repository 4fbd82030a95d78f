// What every native method shares. A method names its shape, its function and its arguments:
//
//   NATIVE(jobject, GetUnitCondition, jstring unit, jint ctl) {
//     return Frame{env}.get(java::UnitCondition, KX_GetUnitCondition, UnitName{unit}, ctl);
//   }
#pragma once

#include <cstdio>
#include <type_traits>

#include "arguments.h"

// Begins DiskArrayUtilityJNI.KX_<name>. The receiver is not used, so that the front end may declare
// the method static or not.
#define NATIVE(Result, name, ...)                                                                \
  extern "C" JNIEXPORT Result JNICALL Java_talvoro_str_diskarray_DiskArrayUtilityJNI_KX_1##name( \
      JNIEnv* env, jobject __VA_OPT__(, ) __VA_ARGS__)

namespace qelm::jni {

// When a method flushes C's standard output.
enum class Flush {
  Both,    // at its start, and before it returns with success
  Always,  // at its start, and at its end whatever the result
  End,     // only at its end, whatever the result
  None,
};

// A result that Java gets whole or not at all.
template <class Reference>
Reference made(Reference reference) {
  require(reference, kConversionFailed);
  return reference;
}

class Frame {
 public:
  explicit Frame(JNIEnv* env, Flush flush = Flush::Both) : env_(env), flush_(flush) {}

  // Runs a method's body. A failure becomes a Java exception, and the result null or 0.
  template <class Body, class Result = std::invoke_result_t<Body>>
  Result run(Body body) const noexcept {
    const Lookups::Scope lookups{env_};
    if (flush_ == Flush::Both || flush_ == Flush::Always) std::fflush(stdout);
    try {
      if constexpr (std::is_void_v<Result>) {
        body();
        return succeed();
      } else {
        const Result result = body();
        succeed();
        return result;
      }
    } catch (const Failure& failure) {
      fail(failure.code);
    } catch (const std::bad_alloc&) {
      fail(QELM_E_OUT_OF_MEMORY);
    }
    return Result();
  }

  // The shapes. Each passes the arguments given, and behind them the room for its result.

  template <class Function, class... Arguments>
  void act(Function function, Arguments&&... arguments) const {
    run([&] { call(env_, function, arguments...); });
  }

  template <Word Integer = int32_t, class Function, class... Arguments>
  jint getInt(Function function, Arguments&&... arguments) const {
    return run([&] {
      Integer value = 0;
      call(env_, function, arguments..., &value);
      return static_cast<jint>(value);
    });
  }

  template <class Function, class... Arguments>
  jstring getText(size_t size, Function function, Arguments&&... arguments) const {
    return run([&] {
      const Buffer<char> text{size};
      call(env_, function, arguments..., text.get());
      return made(newString(env_, textWithin(text.get(), size)));
    });
  }

  template <template <class> class Room = Buffer, class Record, class Function, class... Arguments>
  jobject get(const DataClass<Record>& type, Function function, Arguments&&... arguments) const {
    return run([&] {
      const Room<Record> record;
      call(env_, function, arguments..., record.get());
      return made(type.toJava(env_, record.get()));
    });
  }

  // Always `count` objects, blank entries included.
  template <class Record, class Function, class... Arguments>
  jobjectArray getArray(const DataClass<Record>& type, jsize count, Function function,
                        Arguments&&... arguments) const {
    return run([&] {
      require(count >= 0, QELM_E_INVALID_ARGUMENT);
      const Buffer<Record> records(count);
      call(env_, function, arguments..., records.get());
      return made(type.arrayToJava(env_, records.get(), count));
    });
  }

  // Two records that the function takes as two arguments.
  template <class Record, class Function, class... Arguments>
  jobjectArray getPair(const DataClass<Record>& type, Function function,
                       Arguments&&... arguments) const {
    return run([&] {
      const Buffer<Record> pair{2};
      call(env_, function, arguments..., pair.get(), pair.get() + 1);
      return made(type.arrayToJava(env_, pair.get(), 2));
    });
  }

 private:
  void succeed() const {
    if (flush_ != Flush::None) std::fflush(stdout);
  }

  void fail(KXResult code) const {
    if (flush_ == Flush::Always || flush_ == Flush::End) std::fflush(stdout);

    // Of the exceptions that a conversion can leave pending, two tell more than its code does.
    if (isPending(env_, "java/lang/ClassNotFoundException")) return;
    if (isPending(env_, "java/lang/OutOfMemoryError")) return;
    env_->ExceptionClear();
    errorThrow(env_, code);
  }

  JNIEnv* env_;
  Flush flush_;
};

}  // namespace qelm::jni
