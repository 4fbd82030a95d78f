// The converters from records to Java objects.
#include <algorithm>
#include <cstdio>

#include "data_classes.h"

namespace qelm::jni {
namespace {

// Copies members into the fields of one object. Each function gives 0 or kConversionFailed.
class FieldWriter {
 public:
  FieldWriter(JNIEnv* env, jobject object) : env_(env), object_(object) {}

  // Any other byte needs SIGNED_FIELD: the sign of a plain char differs from host to host.
  template <class Integer>
  requires Word<Integer> || std::same_as<Integer, unsigned char>
  int write(const char* field, Integer member) const {
    return jni_set_int(env_, object_, field, static_cast<jint>(member));
  }

  template <class Byte>
  requires(sizeof(Byte) == 1) int writeSigned(const char* field, Byte member) const {
    return jni_set_int(env_, object_, field, static_cast<signed char>(member));
  }

  template <size_t N>
  int write(const char* field, const char (&text)[N]) const {
    return jni_set_string(env_, object_, field, textWithin(text, N));
  }

  template <size_t Count, size_t N>
  int write(const char* field, const char (&texts)[Count][N], jsize used) const {
    return jni_set_str_array(env_, object_, field, reinterpret_cast<const char*>(texts),
                             std::clamp<jsize>(used, 0, Count), N);
  }

  template <size_t N>
  int write(const char* field, const signed char (&bytes)[N]) const {
    return store(field, "[I", jni_create_int_array_from_char(env_, bytes, N));
  }

  template <size_t N>
  int write(const char* field, const unsigned char (&bytes)[N]) const {
    return jni_set_byte_array(env_, object_, field, bytes, N);
  }

  template <Word T, size_t N>
  int write(const char* field, const T (&words)[N]) const {
    return jni_set_int_array(env_, object_, field, reinterpret_cast<const jint*>(words), N);
  }

  template <Word T, size_t Rows, size_t Columns>
  int write(const char* field, const T (&words)[Rows][Columns]) const {
    const auto row = [&](jsize i) {
      return newIntArray(env_, reinterpret_cast<const jint*>(words[i]), Columns);
    };
    return store(field, "[[I", newArray(env_, "[I", Rows, row));
  }

  template <class Record>
  int write(const char* field, const Record& record, const DataClass<Record>& type) const {
    return store(field, type.signature(), type.toJava(env_, &record));
  }

  template <class Record, size_t N>
  int write(const char* field, const Record (&records)[N], const DataClass<Record>& type) const {
    return store(field, type.signature(1), type.arrayToJava(env_, records, N));
  }

  template <class Record, size_t Rows, size_t Columns>
  int write(const char* field, const Record (&records)[Rows][Columns],
            const DataClass<Record>& type) const {
    const auto row = [&](jsize i) { return type.arrayToJava(env_, records[i], Columns); };
    return store(field, type.signature(2), newArray(env_, type.signature(1).c_str(), Rows, row));
  }

 private:
  int store(const char* field, const std::string& signature, jobject made) const {
    return storeNew(env_, object_, field, signature.c_str(), made);
  }

  JNIEnv* env_;
  jobject object_;
};

template <class Record, class Fields>
jobject toJava(JNIEnv* env, const DataClass<Record>& type, const Record* record,
               Fields writeFields) {
  // KX_GetEmailInfo() is to leave standard output alone altogether.
  if constexpr (!std::same_as<Record, EmailInfo>) std::fflush(stdout);
  if (!record) return nullptr;
  LocalFrame frame{env};
  const jobject object = frame.isOpen() ? jni_new_object(env, type.name) : nullptr;
  return object && writeFields(FieldWriter{env, object}) == 0 ? frame.close(object) : nullptr;
}

}  // namespace

#define WRITE(call) \
  if (const int result = writer.call) return result;

#define FIELD(member) WRITE(write(#member, record->member))
#define SIGNED_FIELD(member) WRITE(writeSigned(#member, record->member))
#define OBJECT_FIELD(member, Class) WRITE(write(#member, record->member, java::Class))
#define TEXTS_FIELD(member, count) WRITE(write(#member, record->member, record->count))
#define DATE_FIELD(member) OBJECT_FIELD(member, GregorianCalendar)

#define DATA_CLASS_OF(Class, Record, ...)                                    \
  jobject make_java_##Class(JNIEnv* env, const Record* record) {             \
    return toJava(env, java::Class, record,                                  \
                  [&](const FieldWriter& writer) { __VA_ARGS__ return 0; }); \
  }
#include "classes/all.def"

}  // namespace qelm::jni
