// The converters from records to Java objects.
#include <algorithm>

#include "data_classes.h"

namespace qelm::jni {
namespace {

// The class of one row, which newArray() takes as the element type of an int[][].
constinit KeptClass keptIntRows{"[I"};

// Copies members into the fields of one object. Each function gives 0 or kConversionFailed.
// Each member but a number keeps one reference, whose room is reserved before it is made; an array
// reserves room for itself and for its elements.
class FieldWriter {
 public:
  FieldWriter(JNIEnv* env, References& references, jobject object, KeptClass& type)
      : env_(env), references_(references), object_(object), type_(type) {}

  // Any other byte needs SIGNED_FIELD: the sign of a plain char differs from host to host.
  template <class Integer>
  requires Word<Integer> || std::same_as<Integer, unsigned char>
  int write(const char* field, Integer member) {
    // A number makes no reference, so no room is reserved. An unsigned char of 0xFF arrives in
    // Java as 255.
    return jni_set_int(env_, next(field, "I"), static_cast<jint>(member));
  }

  template <class Byte>
  requires(sizeof(Byte) == 1) int writeSigned(const char* field, Byte member) {
    // The cast turns a byte of 0xFF into -1 whether or not the host's plain char is signed.
    return jni_set_int(env_, next(field, "I"), static_cast<signed char>(member));
  }

  template <size_t N>
  int write(const char* field, const char (&text)[N]) {
    return jni_set_string(env_, reserveFor(field, kStringSignature), textWithin(text, N));
  }

  template <size_t Count, size_t N>
  int write(const char* field, const char (&texts)[Count][N], jsize used) {
    // The count comes from the record and may be out of range: with room for 8 texts, -1 becomes 0
    // and 20 becomes 8. The texts lie end to end, N bytes apart.
    return jni_set_str_array(env_, references_, next(field, kStringArraySignature),
                             reinterpret_cast<const char*>(texts),
                             std::clamp<jsize>(used, 0, Count), N);
  }

  template <size_t N>
  int write(const char* field, const signed char (&bytes)[N]) {
    // This is a statement of its own because C++ leaves the order of arguments open: inside the
    // call below, the array might be made before its room is reserved.
    const Field made = reserveFor(field, "[I");
    return storeNew(env_, made, jni_create_int_array_from_char(env_, bytes, N));
  }

  template <size_t N>
  int write(const char* field, const unsigned char (&bytes)[N]) {
    return jni_set_byte_array(env_, reserveFor(field, "[B"), bytes, N);
  }

  template <Word T, size_t N>
  int write(const char* field, const T (&words)[N]) {
    return jni_set_int_array(env_, reserveFor(field, "[I"), reinterpret_cast<const jint*>(words),
                             N);
  }

  template <Word T, size_t Rows, size_t Columns>
  int write(const char* field, const T (&words)[Rows][Columns]) {
    const auto row = [&](jsize i) {
      return newIntArray(env_, reinterpret_cast<const jint*>(words[i]), Columns);
    };
    return storeNew(env_, next(field, "[[I"), newArray(env_, references_, keptIntRows, Rows, row));
  }

  template <class Record>
  int write(const char* field, const Record& record, const DataClass<Record>& type) {
    const Field made = reserveFor(field, type.signature());
    return storeNew(env_, made, type.objectToJava(env_, references_, record));
  }

  // Room for the date, and for its class, which make_java_Date() looks up and lets go.
  int write(const char* field, const std::tm& date, const DataClass<std::tm>& type) {
    references_.reserve(2);
    return storeNew(env_, next(field, type.signature()), make_java_Date(env_, &date));
  }

  template <class Record, size_t N>
  int write(const char* field, const Record (&records)[N], const DataClass<Record>& type) {
    return storeNew(env_, next(field, type.signature(1)),
                    type.arrayToJava(env_, references_, records, N));
  }

  template <class Record, size_t Rows, size_t Columns>
  int write(const char* field, const Record (&records)[Rows][Columns],
            const DataClass<Record>& type) {
    const auto row = [&](jsize i) {
      return type.arrayToJava(env_, references_, records[i], Columns);
    };
    // The elements of the outer array are arrays themselves, so it is made from keptArray, which
    // must be set for a record that is used in a matrix.
    return storeNew(env_, next(field, type.signature(2)),
                    newArray(env_, references_, *type.keptArray, Rows, row));
  }

 private:
  // The field that the next member goes to, with room for the reference made for it. The members
  // come in the same order in every object of the class.
  Field reserveFor(const char* field, const char* signature) {
    references_.reserve(1);
    return next(field, signature);
  }

  Field next(const char* field, const char* signature) {
    // Each write must take exactly one slot. KeptClass::field() returns the ID kept in a slot
    // without comparing names, so if one object left out its first member, its second would take
    // slot 0 and get the ID of the first.
    return {object_, type_, slot_++, field, signature};
  }

  JNIEnv* env_;
  References& references_;
  jobject object_;
  KeptClass& type_;
  size_t slot_ = 0;
};

template <class Record>
jobject toJava(JNIEnv* env, const DataClass<Record>& type, const Record* record) {
  // A null record gives a null object, but the flush for its type still runs.
  if (!record) {
    flushBeforeConverting<Record>();
    return nullptr;
  }
  References references{env};
  // This is room for the finished object; its members reserve their own.
  references.reserve(1);
  return references.keep(type.objectToJava(env, references, *record));
}

template <class Fields>
jobject build(JNIEnv* env, References& references, KeptClass& type, Fields writeFields) {
  const jobject object = jni_new_object(env, type);
  if (!object) return nullptr;
  FieldWriter writer{env, references, object, type};
  // When a member fails, the half-filled object is not handed out and the caller gets null.
  return writeFields(writer) == 0 ? object : nullptr;
}

}  // namespace

// Leaves the enclosing lambda at the first failure, so that no later member is written with a Java
// exception pending. The result is scoped to the if, so the macro can be repeated in one body.
#define WRITE(call) \
  if (const int result = writer.call) return result;

// One name serves for the record's member and for the Java field, so the two must match. The
// member's type picks the overload of write().
#define FIELD(member) WRITE(write(#member, record->member))
#define SIGNED_FIELD(member) WRITE(writeSigned(#member, record->member))
#define OBJECT_FIELD(member, Class) WRITE(write(#member, record->member, java::Class))
#define TEXTS_FIELD(member, count) WRITE(write(#member, record->member, record->count))
// The std::tm overload is chosen over the one for nested records, which fits as well, because it
// is not a template.
#define DATE_FIELD(member) OBJECT_FIELD(member, GregorianCalendar)

// The trailing arguments are the member macros, which expand to statements inside the lambda. They
// all go through a pointer called record, which is why the second function makes one from its
// reference.
#define DATA_CLASS_OF(Class, Record, ...)                                                    \
  jobject make_java_##Class(JNIEnv* env, const Record* record) {                             \
    return toJava(env, java::Class, record);                                                 \
  }                                                                                          \
  jobject build_java_##Class(JNIEnv* env, References& references, KeptClass& type,           \
                             const Record& members) {                                        \
    const Record* record = &members;                                                         \
    return build(env, references, type, [&](FieldWriter& writer) { __VA_ARGS__ return 0; }); \
  }
#include "classes/all.def"

}  // namespace qelm::jni
