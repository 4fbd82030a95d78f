// The native methods of FakeLibrary.java.
#include "fake_library.h"

#include <stdio_ext.h>

#include <functional>

#include "arguments.h"

namespace qelm::fake {
namespace {

using namespace jni;

// The region call copies the bytes out, so there is no pinned array to release. The length is
// explicit, so zero bytes inside a record survive.
std::string fromJava(JNIEnv* env, jbyteArray array) {
  const jsize length = env->GetArrayLength(array);
  std::string bytes(length, '\0');
  env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
  return bytes;
}

jbyteArray toJava(JNIEnv* env, const std::string& bytes) {
  const auto length = static_cast<jsize>(bytes.size());
  const jbyteArray array = env->NewByteArray(length);
  env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
  return array;
}

// The converters of one class, on bytes in place of its record.
struct Converters {
  // Both lambdas keep a reference to `type`, not a copy, so the object given must outlive the
  // converters.
  template <class Record>
  explicit Converters(const DataClass<Record>& type)
      : toRecord([&type](JNIEnv* env, jobject object) {
          const Buffer<Record> record;
          // A conversion that reports failure gives null, so a half-filled record is never taken
          // for a result.
          return type.toC(env, object, record.get()) == 0 ? toJava(env, bytesOf(record.get()))
                                                          : nullptr;
        }),
        toObject([&type](JNIEnv* env, const std::string& bytes) {
          const Buffer<Record> record;
          // At most one record's worth is copied: longer input is cut, and shorter input leaves
          // the tail of the record as Buffer made it.
          bytes.copy(reinterpret_cast<char*>(record.get()), sizeof(Record));
          return type.toJava(env, record.get());
        }) {}

  // The std::function types hide Record, which lets the converters of unlike records share one
  // map.
  std::function<jbyteArray(JNIEnv*, jobject)> toRecord;
  std::function<jobject(JNIEnv*, const std::string&)> toObject;
};

// Each entry of all.def becomes a key spelled like the class and the converters of the object of
// that name in `java`; further macro arguments are dropped.
const std::map<std::string, Converters> kConverters{
#define DATA_CLASS_OF(Class, ...) {#Class, Converters{java::Class}},
#include "classes/all.def"
};

// The name must be a key of the map, since `at` throws for any other.
const Converters& convertersOf(JNIEnv* env, jstring className) {
  return kConverters.at(StringBytes{env, className}.get());
}

}  // namespace

extern "C" {

// The whole exchange is replaced, which also drops outputs, printing and the recorded call. So
// this has to come before the outputs are set.
void Java_FakeLibrary_answer(JNIEnv*, jclass, jint result) {
  exchange = {.result = static_cast<KXResult>(result)};
}

// Arguments count from 0, as receiveArgument looks up the output before it records the argument.
void Java_FakeLibrary_output(JNIEnv* env, jclass, jint argument, jbyteArray bytes) {
  exchange.outputs[argument] = fromJava(env, bytes);
}

// The flush comes first, so that in a buffered stdout the one blank is all that waits. Each later
// call then adds another, until the next answer is set.
void Java_FakeLibrary_printNowAndInEachCall(JNIEnv*, jclass) {
  std::fflush(stdout);
  std::putchar(' ');
  exchange.prints = true;
}

jint Java_FakeLibrary_unflushedBytes(JNIEnv*, jclass) {
  return static_cast<jint>(::__fpending(stdout));
}

jstring Java_FakeLibrary_function(JNIEnv* env, jclass) { return newString(env, exchange.function); }

jobjectArray Java_FakeLibrary_arguments(JNIEnv* env, jclass) {
  return newArray(env, "[B", static_cast<jsize>(exchange.arguments.size()),
                  [&](jsize i) { return toJava(env, exchange.arguments[i]); });
}

jint Java_FakeLibrary_sizeOfDate(JNIEnv*, jclass) { return sizeof(std::tm); }

// The names come in the map's sorted order, not in that of all.def.
jobjectArray Java_FakeLibrary_dataClasses(JNIEnv* env, jclass) {
  return newArray(env, kStringClass, static_cast<jsize>(kConverters.size()), [&](jsize i) {
    return newString(env, std::next(kConverters.begin(), i)->first);
  });
}

jbyteArray Java_FakeLibrary_toRecord(JNIEnv* env, jclass, jstring className, jobject object) {
  return convertersOf(env, className).toRecord(env, object);
}

jobject Java_FakeLibrary_toObject(JNIEnv* env, jclass, jstring className, jbyteArray record) {
  return convertersOf(env, className).toObject(env, fromJava(env, record));
}

// The buffer starts full of question marks and goes back whole, so the caller can see which bytes
// the conversion left alone.
jbyteArray Java_FakeLibrary_toEucJp(JNIEnv* env, jclass, jstring text, jint size) {
  std::string buffer(size, '?');
  const int result = jni_get_string_multi_byte(env, text, buffer.data(), buffer.size());
  return result == 0 ? toJava(env, buffer) : nullptr;
}

jint Java_FakeLibrary_print(JNIEnv* env, jclass, jobject object) {
  return print_jobject(env, object);
}
}

}  // namespace qelm::fake
