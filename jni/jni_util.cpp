#include "jni_util.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace qelm::jni {
namespace {

constexpr KXResult kNeverThrown = 256;

constexpr const char* kClassNotFound = "java/lang/ClassNotFoundException";

constinit KeptClass keptStrings{kStringClass};

// Room for `count` values, on the stack when they are as few as those of a record's member.
template <class T>
class Scratch {
 public:
  explicit Scratch(size_t count) {
    if (count > kFew) many_.resize(count);
  }

  T* data() { return many_.empty() ? few_.data() : many_.data(); }

 private:
  static constexpr size_t kFew = 256;

  std::array<T, kFew> few_;
  std::vector<T> many_;
};

void copyCut(std::string_view text, char* buffer, size_t size) {
  std::fill(buffer + text.copy(buffer, size - 1), buffer + size, '\0');
}

int copyString(JNIEnv* env, jstring string, char* buffer, size_t size) {
  const StringBytes bytes{env, string};
  if (!bytes.get()) return kConversionFailed;
  copyCut(bytes.get(), buffer, size);
  return 0;
}

int copyInts(JNIEnv* env, jintArray array, jint* values, jsize count) {
  if (!array) return kConversionFailed;
  env->GetIntArrayRegion(array, 0, count, values);
  return checkException(env);
}

struct Character {
  jchar value;
  size_t length;
};

// Modified UTF-8 has no four-byte form, and no overlong one but C0 80 for U+0000.
Character firstCharacter(std::string_view text) {
  const auto byte = [&](size_t i) -> unsigned { return static_cast<unsigned char>(text[i]); };
  const auto continues = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };

  if (byte(0) < 0x80) return {static_cast<jchar>(byte(0)), 1};
  if ((byte(0) & 0xE0) == 0xC0 && continues(1)) {
    const auto value = static_cast<jchar>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
    if (value >= 0x80 || value == 0) return {value, 2};
  } else if ((byte(0) & 0xF0) == 0xE0 && continues(1) && continues(2)) {
    const auto value =
        static_cast<jchar>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
    if (value >= 0x800) return {value, 3};
  }
  return {static_cast<jchar>(byte(0)), 1};
}

}  // namespace

void errorThrow(JNIEnv* env, KXResult code) {
  if (code == kNeverThrown) return;
  if (code == QELM_E_OUT_OF_MEMORY) return throw_new(env, "java/lang/OutOfMemoryError", "");
  const Local<jthrowable> exception{
      env, construct(env, FRONT_END_PACKAGE "DiskArrayException", "(I)V", static_cast<jint>(code))};
  if (exception) env->Throw(exception);
}

void throw_new(JNIEnv* env, const char* className, const char* message) {
  const Local<jclass> type{env, find_class(env, className)};
  if (type) env->ThrowNew(type, message);
}

void classNotFoundThrow(JNIEnv* env, const char* className) {
  if (std::string_view{className} != kClassNotFound) throw_new(env, kClassNotFound, className);
}

bool isPending(JNIEnv* env, const char* className) {
  const Local<jthrowable> pending{env, env->ExceptionOccurred()};
  if (!pending) return false;

  // The exception has to be set aside while its class is looked at.
  env->ExceptionClear();
  const Local<jclass> type{env, env->FindClass(className)};
  const bool matches = type && env->IsInstanceOf(pending, type);
  env->ExceptionClear();
  env->Throw(pending);
  return matches;
}

int checkException(JNIEnv* env) { return env->ExceptionCheck() ? kConversionFailed : 0; }

jclass find_class(JNIEnv* env, const char* className) {
  const jclass type = env->FindClass(className);
  if (!type && isPending(env, "java/lang/NoClassDefFoundError")) {
    env->ExceptionClear();
    classNotFoundThrow(env, className);
  }
  return type;
}

jobject jni_new_object(JNIEnv* env, KeptClass& type) {
  const jmethodID constructor = type.constructor(env);
  return constructor ? env->NewObject(type.get(), constructor) : nullptr;
}

jobjectArray new_object_array(JNIEnv* env, const char* className, jsize length) {
  const Local<jclass> type{env, find_class(env, className)};
  return type ? env->NewObjectArray(length, type, nullptr) : nullptr;
}

jobjectArray new_object_array(JNIEnv* env, jclass type, jsize length) {
  return type ? env->NewObjectArray(length, type, nullptr) : nullptr;
}

// The whole array fits the values, so the copy cannot raise an exception.
jintArray newIntArray(JNIEnv* env, const jint* values, jsize count) {
  const jintArray array = env->NewIntArray(count);
  if (array) env->SetIntArrayRegion(array, 0, count, values);
  return array;
}

jintArray jni_create_int_array_from_char(JNIEnv* env, const signed char* bytes, jsize count) {
  Scratch<jint> values(count);
  std::copy(bytes, bytes + count, values.data());
  return newIntArray(env, values.data(), count);
}

std::string_view textWithin(const char* buffer, size_t size) {
  return {buffer, ::strnlen(buffer, size)};
}

jstring newString(JNIEnv* env, std::string_view text) {
  Scratch<jchar> characters(text.size());  // no more characters than bytes
  size_t length = 0;
  while (!text.empty()) {
    const Character next = firstCharacter(text);
    characters.data()[length++] = next.value;
    text.remove_prefix(next.length);
  }
  if (!std::in_range<jsize>(length)) return nullptr;
  return env->NewString(characters.data(), static_cast<jsize>(length));
}

jobjectArray newStringArray(JNIEnv* env, References& references, const char* rows, jsize count,
                            size_t rowSize) {
  return newArray(env, references, keptStrings, count,
                  [&](jsize i) { return newString(env, textWithin(rows + i * rowSize, rowSize)); });
}

int jni_jstring_to_char_array(JNIEnv* env, jstring string, char* buffer, size_t size) {
  if (env->GetStringLength(string) > 0) return copyString(env, string, buffer, size);
  buffer[0] = '\0';
  return kConversionFailed;
}

int jni_get_string_multi_byte(JNIEnv* env, jstring string, char* buffer, size_t size) {
  const Local<jclass> type{env, env->GetObjectClass(string)};
  const jmethodID getBytes = env->GetMethodID(type, "getBytes", "(Ljava/lang/String;)[B");
  const Local encoding{env, getBytes ? newString(env, "EUC_JP") : nullptr};
  if (!encoding) return kConversionFailed;
  const Local<jbyteArray> bytes{env, env->CallObjectMethod(string, getBytes, jobject{encoding})};
  if (env->ExceptionCheck() || !bytes) return kConversionFailed;

  const size_t length = std::min<size_t>(env->GetArrayLength(bytes), size - 1);
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(length), reinterpret_cast<jbyte*>(buffer));
  std::fill(buffer + length, buffer + size, '\0');
  return checkException(env);
}

int copyLowBytes(JNIEnv* env, jintArray array, signed char* bytes, jsize capacity) {
  const jsize count = std::min(env->GetArrayLength(array), capacity);
  Scratch<jint> values(count);
  env->GetIntArrayRegion(array, 0, count, values.data());
  if (env->ExceptionCheck()) return kConversionFailed;
  std::transform(values.data(), values.data() + count, bytes,
                 [](jint value) { return static_cast<signed char>(value); });
  return 0;
}

jobject jni_get_object(JNIEnv* env, const Field& field) {
  const jfieldID id = field.id(env);
  return id ? env->GetObjectField(field.object(), id) : nullptr;
}

jint jni_get_int(JNIEnv* env, const Field& field) {
  const jfieldID id = field.id(env);
  return id ? env->GetIntField(field.object(), id) : -1;
}

int jni_get_string(JNIEnv* env, const Field& field, char* buffer, size_t size) {
  const Local<jstring> string{env, jni_get_object(env, field)};
  return copyString(env, string, buffer, size);
}

int jni_get_str_array(JNIEnv* env, const Field& field, char* rows, size_t rowSize, jsize rowCount) {
  const Local<jobjectArray> array{env, jni_get_object(env, field)};
  if (!array) return kConversionFailed;
  const jsize count = std::min(env->GetArrayLength(array), rowCount);
  for (jsize i = 0; i < count; ++i) {
    const Local<jstring> string{env, env->GetObjectArrayElement(array, i)};
    if (copyString(env, string, rows + i * rowSize, rowSize) != 0) return kConversionFailed;
  }
  return 0;
}

int jni_char_array_from_int_array(JNIEnv* env, const Field& field, signed char* bytes,
                                  jsize capacity) {
  const Local<jintArray> array{env, jni_get_object(env, field)};
  if (!array) return kConversionFailed;
  bytes[0] = 0;  // all that an empty array stores
  return copyLowBytes(env, array, bytes, capacity);
}

int jni_get_int_array(JNIEnv* env, const Field& field, jint* values, jsize count) {
  const Local<jintArray> array{env, jni_get_object(env, field)};
  return copyInts(env, array, values, count);
}

int jni_get_int_2array(JNIEnv* env, const Field& field, jint* values, jsize rows, jsize columns) {
  const Local<jobjectArray> matrix{env, jni_get_object(env, field)};
  if (!matrix) return kConversionFailed;
  for (jsize i = 0; i < rows; ++i) {
    const Local<jintArray> row{env, env->GetObjectArrayElement(matrix, i)};
    if (copyInts(env, row, values + i * columns, columns) != 0) return kConversionFailed;
  }
  return 0;
}

int jni_get_byte_array(JNIEnv* env, const Field& field, unsigned char* bytes, jsize count) {
  const Local<jbyteArray> array{env, jni_get_object(env, field)};
  if (!array) return kConversionFailed;
  env->GetByteArrayRegion(array, 0, count, reinterpret_cast<jbyte*>(bytes));
  return checkException(env);
}

int jni_set_object(JNIEnv* env, const Field& field, jobject value) {
  const jfieldID id = field.id(env);
  if (!id) return kConversionFailed;
  env->SetObjectField(field.object(), id, value);
  return 0;
}

int jni_set_int(JNIEnv* env, const Field& field, jint value) {
  const jfieldID id = field.id(env);
  if (!id) return kConversionFailed;
  env->SetIntField(field.object(), id, value);
  return 0;
}

int jni_set_string(JNIEnv* env, const Field& field, std::string_view text) {
  return storeNew(env, field, newString(env, text));
}

int jni_set_str_array(JNIEnv* env, References& references, const Field& field, const char* rows,
                      jsize count, size_t rowSize) {
  return storeNew(env, field, newStringArray(env, references, rows, count, rowSize));
}

int jni_set_int_array(JNIEnv* env, const Field& field, const jint* values, jsize count) {
  return storeNew(env, field, newIntArray(env, values, count));
}

int jni_set_byte_array(JNIEnv* env, const Field& field, const unsigned char* bytes, jsize count) {
  const auto array = static_cast<jbyteArray>(jni_get_object(env, field));
  if (!array) return kConversionFailed;
  env->SetByteArrayRegion(array, 0, count, reinterpret_cast<const jbyte*>(bytes));
  return checkException(env);
}

int storeNew(JNIEnv* env, const Field& field, jobject made) {
  return made ? jni_set_object(env, field, made) : kConversionFailed;
}

int print_jobject(JNIEnv* env, jobject object) {
  const Local<jclass> system{env, find_class(env, "java/lang/System")};
  const jfieldID outField =
      system ? env->GetStaticFieldID(system, "out", "Ljava/io/PrintStream;") : nullptr;
  const Local out{env, outField ? env->GetStaticObjectField(system, outField) : nullptr};
  const Local<jclass> stream{env, out ? find_class(env, "java/io/PrintStream") : nullptr};
  const jmethodID println =
      stream ? env->GetMethodID(stream, "println", "(Ljava/lang/Object;)V") : nullptr;
  if (!println) return -1;
  env->CallVoidMethod(out, println, object);
  return env->ExceptionCheck() ? -1 : 0;
}

}  // namespace qelm::jni
