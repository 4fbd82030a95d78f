// The front end's data classes, one for each public record, and their converters.
//
// The tables under classes/ are read three times: here for the declarations and the room for the
// fields kept, and by makeStruct.cpp and makeJStruct.cpp for the two directions.
#pragma once

#include <concepts>
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include <qelm/qelm.h>

#include "jni_util.h"

namespace qelm::jni {

// What a converter to C answers when it meets a null object, record or array of records.
inline constexpr int kNullObject = -1;

// A member that crosses as the same 32 bits.
template <class T>
concept Word = std::same_as<T, int32_t> || std::same_as<T, uint32_t>;

// The conversion of each object to Java begins by flushing standard output, also inside another
// conversion; but KX_GetEmailInfo() is to leave it alone altogether.
template <class Record>
void flushBeforeConverting() {
  if constexpr (!std::same_as<Record, EmailInfo>) std::fflush(stdout);
}

template <class Record>
struct DataClass {
  const char* name;
  // The signature of a field of this class, of an array of it and of a matrix.
  const char* signatures[3];
  // A new, complete object; or null.
  jobject (*toJava)(JNIEnv*, const Record*);
  // 0, kNullObject or kConversionFailed. Members behind the first failure are left as they were.
  int (*toC)(JNIEnv*, jobject, Record*);
  // What toJava() does, once the class has been found. Room for the object must have been
  // reserved.
  jobject (*build)(JNIEnv*, References&, KeptClass&, const Record&);
  // What the conversions to Java have found of the class, and of the class of an array of it.
  KeptClass* kept;
  KeptClass* keptArray;

  const char* signature(size_t dimensions = 0) const { return signatures[dimensions]; }

  // As toJava(), for a record that is there, inside another conversion to Java. Room for the
  // object must have been reserved.
  jobject objectToJava(JNIEnv* env, References& references, const Record& record) const {
    flushBeforeConverting<Record>();
    return kept->find(env) ? build(env, references, *kept, record) : nullptr;
  }

  jobjectArray arrayToJava(JNIEnv* env, References& references, const Record* records,
                           jsize count) const {
    return newArray(env, references, *kept, count, [&](jsize i) {
      flushBeforeConverting<Record>();
      return build(env, references, *kept, records[i]);
    });
  }

  jobjectArray arrayToJava(JNIEnv* env, const Record* records, jsize count) const {
    References references{env};
    return references.keep(arrayToJava(env, references, records, count));
  }
};

#define SIGNATURES_OF(className) \
  { "L" className ";", "[L" className ";", "[[L" className ";" }

// The two do not mirror each other: make_java_Date() takes tm_year as the years since kTmBaseYear,
// but make_Date() stores the full year there, which is what KX_SetUnitTime() expects.
inline constexpr int kTmBaseYear = 1900;
jobject make_java_Date(JNIEnv* env, const std::tm* date);
int make_Date(JNIEnv* env, jobject calendar, std::tm* date);

// A date has no build(): make_java_Date() makes it, and flushes nothing.
namespace java {
#define CALENDAR "java/util/GregorianCalendar"
inline constexpr DataClass<std::tm> GregorianCalendar{
    CALENDAR, SIGNATURES_OF(CALENDAR), make_java_Date, make_Date, nullptr, nullptr, nullptr};
#undef CALENDAR
}  // namespace java

// Each member takes one field, so the members count the fields to keep.
constexpr size_t countOf(std::initializer_list<int> members) { return members.size(); }
#define FIELD(member) 1,
#define SIGNED_FIELD(member) 1,
#define OBJECT_FIELD(member, Class) 1,
#define TEXTS_FIELD(member, count) 1,
#define DATE_FIELD(member) 1,

#define DATA_CLASS_OF(Class, Record, ...)                                          \
  jobject make_java_##Class(JNIEnv* env, const Record* record);                    \
  jobject build_java_##Class(JNIEnv* env, References& references, KeptClass& type, \
                             const Record& record);                                \
  int make_##Record(JNIEnv* env, jobject object, Record* record);                  \
  namespace kept {                                                                 \
  inline constinit KeptFields<countOf({__VA_ARGS__})> Class##Fields{};             \
  inline constinit KeptClass Class{FRONT_END_PACKAGE #Class, Class##Fields};       \
  inline constinit KeptClass Class##Array{"[L" FRONT_END_PACKAGE #Class ";"};      \
  }                                                                                \
  namespace java {                                                                 \
  inline constexpr DataClass<::Record> Class{                                      \
      FRONT_END_PACKAGE #Class, SIGNATURES_OF(FRONT_END_PACKAGE #Class),           \
      make_java_##Class,        make_##Record,                                     \
      build_java_##Class,       &kept::Class,                                      \
      &kept::Class##Array};                                                        \
  }
#include "classes/all.def"
#undef FIELD
#undef SIGNED_FIELD
#undef OBJECT_FIELD
#undef TEXTS_FIELD
#undef DATE_FIELD
#undef SIGNATURES_OF

}  // namespace qelm::jni
