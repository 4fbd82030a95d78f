// How the bridge reaches Java: exceptions, objects, fields and texts.
//
// The converters find classes and fields through what is kept of them (lookups.h); anything else
// is looked up when it is needed. A function that answers an `int` gives 0 or kConversionFailed,
// and one that answers a reference gives null for a failure. A Java exception may then be
// pending: the caller must make no further JNI call, but return the failure up to the frame of
// the native method.
//
// A conversion to Java keeps the objects, strings and arrays that it makes or reads until it ends,
// or until a long array holds them (References), and lets each class that it looks up go at once.
// Elsewhere a local reference is owned by a Local, or handed up as the result, so that a
// conversion to C holds only as many at a time as its records are deep.
#pragma once

#include <jni.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string_view>
#include <utility>

#include <qelm/base.h>
#include <qelm/results.h>

#include "lookups.h"

namespace qelm::jni {

#define FRONT_END_PACKAGE "talvoro/str/diskarray/"

inline constexpr int kConversionFailed = QELM_E_JAVA_CONVERSION;
inline constexpr const char* kStringClass = "java/lang/String";
inline constexpr const char* kStringSignature = "Ljava/lang/String;";
inline constexpr const char* kStringArraySignature = "[Ljava/lang/String;";

// A local reference that ends with its scope, so that a long conversion to C holds only a few.
template <class Reference = jobject>
class Local {
 public:
  Local(JNIEnv* env, jobject reference)
      : env_(env), reference_(static_cast<Reference>(reference)) {}
  Local(const Local&) = delete;
  Local& operator=(const Local&) = delete;
  ~Local() {
    if (reference_) env_->DeleteLocalRef(reference_);
  }

  operator Reference() const { return reference_; }
  Reference release() { return std::exchange(reference_, nullptr); }

 private:
  JNIEnv* env_;
  Reference reference_;
};

// The local references of one conversion to Java, which keeps what it makes: deleting each as soon
// as it is stored would cost a call into the virtual machine for each. The machine asks a method to
// reserve room for more than a few, so the conversion makes them in local frames of its own, opened
// as they fill, and closes them at its end but for its result, or once what they hold is stored
// (apart()). The conversions of the records inside an object or array make theirs in the frames of
// the outermost.
class References {
 public:
  explicit References(JNIEnv* env) : env_(env) {}
  References(const References&) = delete;
  References& operator=(const References&) = delete;
  ~References() { static_cast<void>(keep(jobject{})); }

  // Room for `count` more, to be taken before they are made. The machine refuses only when it
  // has no memory left.
  void reserve(jsize count) {
    if (count > room_) open(std::max(count, kFrame));
    room_ -= count;
  }

  // Runs `body`, which answers whether it succeeded, and lets go every reference made in it: for
  // the elements of an array, which the array holds once they are stored in it.
  template <class Body>
  bool apart(Body body) {
    const Restore restore{*this};
    open(kFrame);
    return body();
  }

  // Ends the conversion with its result, which becomes a reference of the frame that the
  // conversion began in. Every other reference that it made is gone.
  template <class Reference>
  Reference keep(Reference result) {
    for (; frames_ > 0; --frames_) result = static_cast<Reference>(env_->PopLocalFrame(result));
    room_ = 0;
    return result;
  }

 private:
  static constexpr jsize kFrame = 4096;

  void open(jsize size) {
    if (env_->PushLocalFrame(size) != 0) throw std::bad_alloc{};
    ++frames_;
    room_ = size;
  }

  // Closes the frames opened since it was made, and gives back the room that was left then.
  class Restore {
   public:
    explicit Restore(References& references)
        : references_(references), frames_(references.frames_), room_(references.room_) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    ~Restore() {
      for (; references_.frames_ > frames_; --references_.frames_) {
        references_.env_->PopLocalFrame(nullptr);
      }
      references_.room_ = room_;
    }

   private:
    References& references_;
    int frames_;
    jsize room_;
  };

  JNIEnv* env_;
  jsize room_ = 0;
  int frames_ = 0;
};

// The modified UTF-8 bytes of a string, with a NUL; null for a null string or an exception.
class StringBytes {
 public:
  StringBytes(JNIEnv* env, jstring string)
      : env_(env),
        string_(string),
        bytes_(string ? env->GetStringUTFChars(string, nullptr) : nullptr) {
    // A virtual machine may fail here without an exception, which would pass for a null field.
    if (string && !bytes_ && !env->ExceptionCheck()) throw std::bad_alloc{};
  }
  StringBytes(const StringBytes&) = delete;
  StringBytes& operator=(const StringBytes&) = delete;
  ~StringBytes() {
    if (bytes_) env_->ReleaseStringUTFChars(string_, bytes_);
  }

  const char* get() const { return bytes_; }

 private:
  JNIEnv* env_;
  jstring string_;
  const char* bytes_;
};

// Throws a result code: 65535 as OutOfMemoryError, 256 not at all, others as DiskArrayException.
void errorThrow(JNIEnv* env, KXResult code);
void throw_new(JNIEnv* env, const char* className, const char* message);
void classNotFoundThrow(JNIEnv* env, const char* className);

// Whether an exception of that class is pending. It stays pending.
bool isPending(JNIEnv* env, const char* className);

// kConversionFailed while an exception is pending, else 0.
int checkException(JNIEnv* env);

// A class that is missing raises ClassNotFoundException.
jclass find_class(JNIEnv* env, const char* className);

// An object made by the constructor without arguments of a class that has been found.
jobject jni_new_object(JNIEnv* env, KeptClass& type);

// Arrays of `length` null elements; null for a missing class too.
jobjectArray new_object_array(JNIEnv* env, const char* className, jsize length);
jobjectArray new_object_array(JNIEnv* env, jclass type, jsize length);

jintArray newIntArray(JNIEnv* env, const jint* values, jsize count);
jintArray jni_create_int_array_from_char(JNIEnv* env, const signed char* bytes, jsize count);

// An object made by the constructor that has this signature.
template <class... Arguments>
jobject construct(JNIEnv* env, const char* className, const char* signature,
                  Arguments... arguments) {
  const Local<jclass> type{env, find_class(env, className)};
  const jmethodID constructor = type ? env->GetMethodID(type, "<init>", signature) : nullptr;
  return constructor ? env->NewObject(type, constructor, arguments...) : nullptr;
}

// How many elements of a long array have their references let go together.
inline constexpr jsize kElementsPerRun = 16;

// Gives element i of a new array of `length` the new reference `element(i)`. The array is
// complete, or null. Room for the array itself must have been reserved. An array of
// kElementsPerRun or more lets the references of its elements go after each run of that many,
// once it holds them, so that a conversion holds those of one run at a time. A shorter one keeps
// them: a frame of their own would cost two calls more.
template <class Element>
jobjectArray fillArray(JNIEnv* env, References& references, jobjectArray array, jsize length,
                       Element element) {
  if (!array) return nullptr;
  const auto fill = [&](jsize first, jsize end) {
    for (jsize i = first; i < end; ++i) {
      references.reserve(1);
      const jobject value = element(i);
      if (!value) return false;
      // An element of the array's own class, within its length: nothing can be thrown.
      env->SetObjectArrayElement(array, i, value);
    }
    return true;
  };
  if (length < kElementsPerRun) return fill(0, length) ? array : nullptr;
  for (jsize first = 0; first < length;) {
    const jsize end = first + std::min(kElementsPerRun, length - first);
    if (!references.apart([&] { return fill(first, end); })) return nullptr;
    first = end;
  }
  return array;
}

template <class Element>
jobjectArray newArray(JNIEnv* env, References& references, KeptClass& type, jsize length,
                      Element element) {
  references.reserve(1);
  return fillArray(env, references, new_object_array(env, type.find(env), length), length, element);
}

// The same for an array that a method makes by itself, as a conversion of its own.
template <class Element>
jobjectArray newArray(JNIEnv* env, const char* className, jsize length, Element element) {
  References references{env};
  references.reserve(1);
  return references.keep(
      fillArray(env, references, new_object_array(env, className, length), length, element));
}

// The text in a buffer that may lack its NUL.
std::string_view textWithin(const char* buffer, size_t size);

// Valid modified UTF-8 is decoded; any other byte becomes the character of the same value, so
// that EUC-JP and raw bytes lose nothing.
jstring newString(JNIEnv* env, std::string_view text);

// An array of `count` texts that lie `rowSize` bytes apart.
jobjectArray newStringArray(JNIEnv* env, References& references, const char* rows, jsize count,
                            size_t rowSize);

// Texts towards C are cut to `size` - 1 bytes, even inside a character, and padded with NULs.
// The first gives modified UTF-8, and counts the empty string as a failure; the second EUC-JP.
int jni_jstring_to_char_array(JNIEnv* env, jstring string, char* buffer, size_t size);
int jni_get_string_multi_byte(JNIEnv* env, jstring string, char* buffer, size_t size);

// The low byte of each element, as far as both the array and the capacity reach.
int copyLowBytes(JNIEnv* env, jintArray array, signed char* bytes, jsize capacity);

// A field of one object, by the name and signature that its converter gives. It is looked up
// only when a primitive below comes to it, so that a value is made before its field is looked for.
class Field {
 public:
  Field(jobject object, FieldTable& type, size_t slot, const char* name, const char* signature)
      : object_(object), type_(&type), slot_(slot), name_(name), signature_(signature) {}

  jobject object() const { return object_; }

  // Null, with NoSuchFieldError pending, when the object's class has no such field.
  jfieldID id(JNIEnv* env) const { return type_->field(env, slot_, name_, signature_); }

 private:
  jobject object_;
  FieldTable* type_;
  size_t slot_;
  const char* name_;
  const char* signature_;
};

// Reading a field. One that is null fails without an exception; jni_get_int() fails with -1.
jobject jni_get_object(JNIEnv* env, const Field& field);
jint jni_get_int(JNIEnv* env, const Field& field);
int jni_get_string(JNIEnv* env, const Field& field, char* buffer, size_t size);

// These take as many elements as both sides have.
int jni_get_str_array(JNIEnv* env, const Field& field, char* rows, size_t rowSize, jsize rowCount);
int jni_char_array_from_int_array(JNIEnv* env, const Field& field, signed char* bytes,
                                  jsize capacity);

// For these a Java array that is too short raises an exception.
int jni_get_int_array(JNIEnv* env, const Field& field, jint* values, jsize count);
int jni_get_int_2array(JNIEnv* env, const Field& field, jint* values, jsize rows, jsize columns);
int jni_get_byte_array(JNIEnv* env, const Field& field, unsigned char* bytes, jsize count);

// Writing a field. Once it is found, storing in it cannot raise an exception. jni_set_string(),
// jni_set_int_array() and jni_set_byte_array() each make one reference, whose room must have been
// reserved; jni_set_str_array() reserves room for all that it makes.
int jni_set_object(JNIEnv* env, const Field& field, jobject value);
int jni_set_int(JNIEnv* env, const Field& field, jint value);
int jni_set_string(JNIEnv* env, const Field& field, std::string_view text);
int jni_set_str_array(JNIEnv* env, References& references, const Field& field, const char* rows,
                      jsize count, size_t rowSize);
int jni_set_int_array(JNIEnv* env, const Field& field, const jint* values, jsize count);

// Writes into the array that the field already holds: the class's constructor must create it.
int jni_set_byte_array(JNIEnv* env, const Field& field, const unsigned char* bytes, jsize count);

// Stores a reference that has just been made. Null means that making it failed.
int storeNew(JNIEnv* env, const Field& field, jobject made);

// System.out.println(object), for debugging: 0, or -1 for a failure.
int print_jobject(JNIEnv* env, jobject object);

}  // namespace qelm::jni
