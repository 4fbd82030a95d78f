// The converters from Java objects to records.
#include <algorithm>

#include "data_classes.h"

namespace qelm::jni {
namespace {

// Copies the fields of one object into members. Each function gives a converter's result.
class FieldReader {
 public:
  FieldReader(JNIEnv* env, jobject object, KnownClass& type)
      : env_(env), object_(object), type_(type) {}

  template <class Integer>
  requires Word<Integer> ||(std::integral<Integer> &&
                            sizeof(Integer) == 1) int read(const char* field, Integer& member) {
    // A one-byte member keeps the low eight bits, so 255 and -1 both store 0xFF. The member is
    // assigned before the exception check, so its value counts only when the result is 0.
    member = static_cast<Integer>(jni_get_int(env_, next(field, "I")));
    return checkException(env_);
  }

  template <size_t N>
  int read(const char* field, char (&text)[N]) {
    return jni_get_string(env_, next(field, kStringSignature), text, N);
  }

  template <size_t Count, size_t N>
  int read(const char* field, char (&texts)[Count][N]) {
    // The length of one text goes before the number of texts, whereas the int matrix below passes
    // its rows first.
    return jni_get_str_array(env_, next(field, kStringArraySignature),
                             reinterpret_cast<char*>(texts), N, Count);
  }

  template <size_t N>
  int read(const char* field, signed char (&bytes)[N]) {
    return jni_char_array_from_int_array(env_, next(field, "[I"), bytes, N);
  }

  template <size_t N>
  int read(const char* field, unsigned char (&bytes)[N]) {
    return jni_get_byte_array(env_, next(field, "[B"), bytes, N);
  }

  template <Word T, size_t N>
  int read(const char* field, T (&words)[N]) {
    return jni_get_int_array(env_, next(field, "[I"), reinterpret_cast<jint*>(words), N);
  }

  template <Word T, size_t Rows, size_t Columns>
  int read(const char* field, T (&words)[Rows][Columns]) {
    return jni_get_int_2array(env_, next(field, "[[I"), reinterpret_cast<jint*>(words), Rows,
                              Columns);
  }

  template <class Record>
  int read(const char* field, Record& record, const DataClass<Record>& type) {
    const Local value{env_, jni_get_object(env_, next(field, type.signature()))};
    return value ? readNested(value, record, type) : kNullObject;
  }

  template <class Record, size_t N>
  int read(const char* field, Record (&records)[N], const DataClass<Record>& type) {
    const Local<jobjectArray> array{env_, jni_get_object(env_, next(field, type.signature(1)))};
    if (!array) return kNullObject;
    // With room for 8 records, an array of 10 fills just those 8, and an array of 3 leaves the
    // last five as they were.
    const jsize count = std::min<jsize>(env_->GetArrayLength(array), N);
    for (jsize i = 0; i < count; ++i) {
      // The Local ends with each turn of the loop, so a long list does not pile up local
      // references.
      const Local element{env_, env_->GetObjectArrayElement(array, i)};
      if (const int result = readNested(element, records[i], type)) return result;
    }
    return 0;
  }

  // A matrix of records goes to Java only.
  template <class Record, size_t Rows, size_t Columns>
  int read(const char*, Record (&)[Rows][Columns], const DataClass<Record>&) {
    // No slot is taken here, so later members have lower slots than in the writer. That does no
    // harm, since KnownClass and KeptClass keep separate tables.
    return 0;
  }

  int read(const char* field, std::tm& date) {
    const Local calendar{env_,
                         jni_get_object(env_, next(field, java::GregorianCalendar.signature()))};
    if (!calendar) return kNullObject;
    if (const int result = make_Date(env_, calendar, &date)) return result;
    // std::tm counts years from 1900, so 2024 becomes 124. This waits until make_Date() has
    // succeeded and filled in the year.
    date.tm_year -= kTmBaseYear;
    return 0;
  }

 private:
  // Front ends leave the unused slots of a list null, or their fields: only an exception counts.
  template <class Record>
  int readNested(jobject value, Record& record, const DataClass<Record>& type) {
    // The converter's own result is dropped on purpose, so a null element does not end the list.
    type.toC(env_, value, &record);
    return checkException(env_);
  }

  // The members come in the same order in every object of the class.
  Field next(const char* field, const char* signature) {
    return {object_, type_, slot_++, field, signature};
  }

  JNIEnv* env_;
  jobject object_;
  KnownClass& type_;
  size_t slot_ = 0;
};

template <class Record, class Fields>
int toC(JNIEnv* env, const DataClass<Record>& type, jobject object, Record* record,
        Fields readFields) {
  if (!object || !record) return kNullObject;
  // The outermost conversion on the thread opens the lookups and nested ones join them, so a class
  // found for one element serves the next. They are declared before the reader, which refers into
  // them and must end first.
  const Lookups::Scope lookups{env};
  // The reader holds on to this KnownClass while nested records add others. The map and its lists
  // leave their elements in place as they grow, so the reference stays valid.
  FieldReader reader{env, object, lookups->classOf(type.name, object)};
  return readFields(reader);
}

}  // namespace

// Stops at the first nonzero result; members read before it keep their new values.
#define READ(...) \
  if (const int result = reader.read(__VA_ARGS__)) return result;

#define FIELD(member) READ(#member, record->member)
// The sign needs no care in this direction, since narrowing an int to a byte gives the same bits
// either way.
#define SIGNED_FIELD(member) FIELD(member)
#define OBJECT_FIELD(member, Class) READ(#member, record->member, java::Class)
// The count is not consulted: the whole array of texts is offered for filling.
#define TEXTS_FIELD(member, count) FIELD(member)
#define DATE_FIELD(member) FIELD(member)

// The class list is the one the writers use, so each member macro needs a definition in both
// places, with the same parameters.
#define DATA_CLASS_OF(Class, Record, ...)                           \
  int make_##Record(JNIEnv* env, jobject object, Record* record) {  \
    return toC(env, java::Class, object, record,                    \
               [&](FieldReader& reader) { __VA_ARGS__ return 0; }); \
  }
#include "classes/all.def"

}  // namespace qelm::jni
