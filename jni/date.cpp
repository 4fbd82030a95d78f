// The converters between struct tm and GregorianCalendar.
#include "data_classes.h"

namespace qelm::jni {
namespace {

constexpr struct {
  const char* constant;
  int std::tm::*member;
} kCalendarFields[] = {
    {"YEAR", &std::tm::tm_year},        {"MONTH", &std::tm::tm_mon},  {"DATE", &std::tm::tm_mday},
    {"HOUR_OF_DAY", &std::tm::tm_hour}, {"MINUTE", &std::tm::tm_min}, {"SECOND", &std::tm::tm_sec},
};

}  // namespace

jobject make_java_Date(JNIEnv* env, const std::tm* date) {
  if (!date) return nullptr;
  return construct(env, java::GregorianCalendar.name, "(IIIIII)V", date->tm_year + kTmBaseYear,
                   date->tm_mon, date->tm_mday, date->tm_hour, date->tm_min, date->tm_sec);
}

int make_Date(JNIEnv* env, jobject calendar, std::tm* date) {
  *date = {};
  if (!calendar) return kConversionFailed;
  const Local<jclass> type{env, env->GetObjectClass(calendar)};
  const jmethodID get = env->GetMethodID(type, "get", "(I)I");
  if (!get) return kConversionFailed;

  std::tm read{};
  for (const auto& [constant, member] : kCalendarFields) {
    const jfieldID id = env->GetStaticFieldID(type, constant, "I");
    if (!id) return kConversionFailed;
    read.*member = env->CallIntMethod(calendar, get, env->GetStaticIntField(type, id));
    if (env->ExceptionCheck()) return kConversionFailed;
  }
  *date = read;
  return 0;
}

}  // namespace qelm::jni
