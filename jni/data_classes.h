// The front end's data classes, one for each public record, and their converters.
//
// The tables under classes/ are read three times: here for the declarations, and by makeStruct.cpp
// and makeJStruct.cpp for the two directions.
#pragma once

#include <concepts>
#include <ctime>

#include <qelm/qelm.h>

#include "jni_util.h"

namespace qelm::jni {

// What a converter to C answers when it meets a null object, record or array of records.
inline constexpr int kNullObject = -1;

// A member that crosses as the same 32 bits.
template <class T>
concept Word = std::same_as<T, int32_t> || std::same_as<T, uint32_t>;

template <class Record>
struct DataClass {
  const char* name;
  // The signature of a field of this class, of an array of it and of a matrix.
  const char* signatures[3];
  // A new, complete object; or null.
  jobject (*toJava)(JNIEnv*, const Record*);
  // 0, kNullObject or kConversionFailed. Members behind the first failure are left as they were.
  int (*toC)(JNIEnv*, jobject, Record*);

  const char* signature(size_t dimensions = 0) const { return signatures[dimensions]; }

  jobjectArray arrayToJava(JNIEnv* env, const Record* records, jsize count) const {
    const Lookups::Scope lookups{env};
    return fillArray(env, new_object_array(env, lookups->named(name), count), count,
                     [&](jsize i) { return toJava(env, records + i); });
  }
};

#define SIGNATURES_OF(className) \
  { "L" className ";", "[L" className ";", "[[L" className ";" }

// The two do not mirror each other: make_java_Date() takes tm_year as the years since kTmBaseYear,
// but make_Date() stores the full year there, which is what KX_SetUnitTime() expects.
inline constexpr int kTmBaseYear = 1900;
jobject make_java_Date(JNIEnv* env, const std::tm* date);
int make_Date(JNIEnv* env, jobject calendar, std::tm* date);

namespace java {
#define CALENDAR "java/util/GregorianCalendar"
inline constexpr DataClass<std::tm> GregorianCalendar{CALENDAR, SIGNATURES_OF(CALENDAR),
                                                      make_java_Date, make_Date};
#undef CALENDAR
}  // namespace java

#define DATA_CLASS_OF(Class, Record, ...)                                             \
  jobject make_java_##Class(JNIEnv* env, const Record* record);                       \
  int make_##Record(JNIEnv* env, jobject object, Record* record);                     \
  namespace java {                                                                    \
  inline constexpr DataClass<::Record> Class{FRONT_END_PACKAGE #Class,                \
                                             SIGNATURES_OF(FRONT_END_PACKAGE #Class), \
                                             make_java_##Class, make_##Record};       \
  }
#include "classes/all.def"
#undef SIGNATURES_OF

}  // namespace qelm::jni
