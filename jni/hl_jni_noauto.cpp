// The native methods that return texts, counted or mixed arrays, take unusual arguments, or flush
// at other times than the rest.
#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "frame.h"

namespace qelm::jni {
namespace {

constexpr const char* kObjectClass = "java/lang/Object";

constexpr size_t kTestMailBodySize = 2048;
constexpr size_t kRevisionSize = 12;
constexpr size_t kAppendTextSize = 72;
static_assert(kRevisionSize >= QELM_MICRO_REVISION_SIZE);
static_assert(kAppendTextSize >= QELM_MAIL_APPEND_SIZE);
static_assert(kLongTextSize > QELM_MAX_MODIFY_SIZE);

using OptionalLongText = Text<kLongTextSize, Null::IsEmpty>;

// An int[] with an element for each logical unit, as the bytes that the library takes.
class Selection {
 public:
  explicit Selection(jintArray array) : array_(array) {}

  void fillRecord(JNIEnv* env) {
    requireInstance(env, array_, "[I");
    check(copyLowBytes(env, array_, reinterpret_cast<signed char*>(bytes_), QELM_MAX_LUS));
  }

  operator const unsigned char*() const { return bytes_; }

 private:
  jintArray array_;
  unsigned char bytes_[QELM_MAX_LUS]{};
};

In<StatisticalCommand> sample(jobject object) { return {java::StatisticalCommand, object}; }

// Either file may be left out, but not both.
void copySnmpFiles(JNIEnv* env, decltype(KX_SetSnmpConfig) function, jstring unit, jstring file1,
                   jstring file2) {
  const auto checked = [function](const char* name, const char* first, const char* second) {
    return *first || *second ? function(name, first, second) : QELM_E_INVALID_ARGUMENT;
  };
  Frame{env}.act(checked, UnitName{unit}, OptionalLongText{file1}, OptionalLongText{file2});
}

// The address and the user of the station that holds an array's login; null when none does.
template <class Function, class... Arguments>
jobjectArray getHolder(JNIEnv* env, Function function, Arguments&&... arguments) {
  static_assert(QELM_HOLDER_SIZE == 2 * QELM_HOLDER_USER_OFFSET);
  return Frame{env}.run([&] {
    char holder[QELM_HOLDER_SIZE]{};
    call(env, function, arguments..., holder);
    if (!holder[0]) return jobjectArray{};
    References references{env};
    return made(
        references.keep(newStringArray(env, references, holder, 2, QELM_HOLDER_USER_OFFSET)));
  });
}

// The password is passed whole. None when its bytes cannot be had.
std::optional<KXResult> checkPassword(JNIEnv* env, jstring password) {
  try {
    const StringBytes bytes{env, password};
    if (!bytes.get()) return std::nullopt;
    return KX_PasswdCheck(bytes.get());
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // the virtual machine failed without an exception
  }
}

}  // namespace

NATIVE(jintArray, BlockToByte, jint mode, jint high, jint low) {
  return Frame{env}.run([&] {
    std::array<jint, 3> size{};
    auto& [unit, whole, tenths] = size;
    call(env, KX_BlockToByte, mode, high, low, &unit, &whole, &tenths);
    return made(newIntArray(env, size.data(), size.size()));
  });
}

NATIVE(jint, ExistFile, jstring path) { return Frame{env}.getInt(KX_ExistFile, LongText{path}); }

NATIVE(jobjectArray, FibreInfoPermissionImport, jstring unit, jstring path, jint ctl, jint port) {
  return Frame{env, Flush::None}.run([&] {
    const Buffer<FibreInformationPermission> permissions{QELM_FIBRE_HOSTS};
    int count = 0;
    call(env, KX_FibreInfoPermissionImport, UnitName{unit}, LongText{path}, ctl, port, &count,
         permissions.get());
    return made(java::FibreInformationPermission.arrayToJava(
        env, permissions.get(), std::clamp(count, 0, QELM_FIBRE_HOSTS)));
  });
}

// KX_GetAllInformation() clears the record before it fills it.
NATIVE(jobject, GetAllInformation, jstring unit) {
  return Frame{env}.get<KeptRecord>(java::ArrayAllInformation, KX_GetAllInformation,
                                    UnitName{unit});
}

NATIVE(jobjectArray, GetDriveStatus, jstring unit) {
  return Frame{env, Flush::None}.getArray(java::DiskDrive, QELM_MAX_DRIVES, KX_GetDriveStatus,
                                          UnitName{unit});
}

NATIVE(jobject, GetEmailInfo) {
  return Frame{env, Flush::None}.get(java::EmailInfo, KX_GetEmailInfo);
}

NATIVE(jstring, GetFileLine, jstring file, jint max) {
  const Frame frame{env, Flush::Always};
  // A negative count is refused between the two flushes, as any other failure is.
  if (max < 0) return frame.run([]() -> jstring { throw Failure{QELM_E_INVALID_ARGUMENT}; });
  return frame.getText(static_cast<size_t>(max) + 1, KX_GetFileLine, LongText{file}, max);
}

NATIVE(jstring, GetFileText, jstring file) {
  return Frame{env}.run([&] {
    char* text = nullptr;
    call(env, KX_GetFileText, LongText{file}, &text);
    const std::unique_ptr<char, Free> owner{text};
    return made(text ? newString(env, text) : nullptr);
  });
}

NATIVE(jobjectArray, GetLabelList) {
  return Frame{env}.run([&] {
    const Buffer<KXLabel> labels{QELM_MAX_LABELS};
    int count = 0;
    call(env, KX_GetLabelList, labels.get(), &count);
    return made(
        java::KXLabel.arrayToJava(env, labels.get(), std::clamp(count, 0, QELM_MAX_LABELS)));
  });
}

NATIVE(jobjectArray, GetLoginUser, jstring unit, jint ctl) {
  return getHolder(env, KX_GetLoginUser, LongText{unit}, ctl);
}

NATIVE(jobjectArray, GetLuMappingList, jstring unit, jint ctl, jint port, jint group) {
  return Frame{env}.run([&] {
    const Buffer<LuMappingHGInfo> mapping;
    int mode = 0;
    call(env, KX_GetLuMappingList, UnitName{unit}, ctl, port, group, &mode, mapping.get());
    return made(newArray(env, kObjectClass, 2, [&](jsize i) {
      return i == 0 ? construct(env, "java/lang/Integer", "(I)V", mode)
                    : make_java_LuMappingHGInfo(env, mapping.get());
    }));
  });
}

NATIVE(jstring, GetMailAppendInfo, jstring unit) {
  return Frame{env}.getText(kAppendTextSize, KX_GetMailAppendInfo, UnitName{unit});
}

NATIVE(jstring, GetNewMicroRevision) {
  return Frame{env}.getText(kRevisionSize, KX_GetNewMicroRevision);
}

NATIVE(jobjectArray, GetPerformance, jstring unit) {
  return Frame{env}.getPair(java::StatisticalCommand, KX_GetPerformance, UnitName{unit});
}

NATIVE(jintArray, GetPinInfo2, jstring unit) {
  return Frame{env}.run([&] {
    const Buffer<jint> values{QELM_MAX_LUS};
    call(env, KX_GetPinInfo2, UnitName{unit}, values.get());
    return made(newIntArray(env, values.get(), QELM_MAX_LUS));
  });
}

NATIVE(jstring, GetTraceText, jstring unit, jint area, jint kind, jint ctl) {
  return Frame{env}.getText(QELM_TRACE_TEXT_SIZE, KX_GetTraceText, UnitName{unit}, area, kind, ctl);
}

NATIVE(jobject, GetTurboLU, jstring unit) {
  return Frame{env, Flush::None}.get(java::TurboLu, KX_GetTurboLU, UnitName{unit});
}

NATIVE(jint, GetUnitCount) {
  jint result = -1;
  Frame{env, Flush::None}.run([&] {
    int count = 0;
    call(env, KX_GetUnitCount, &count);
    result = count;
  });
  return result;
}

NATIVE(jobjectArray, GetUnitParamTable, jint max) {
  return Frame{env, Flush::End}.getArray(java::KXUnitParam, max, KX_GetUnitParamTable, max);
}

NATIVE(jobject, GetUnitTime, jstring unit) {
  return Frame{env, Flush::None}.get(java::GregorianCalendar, KX_GetUnitTime, UnitName{unit});
}

NATIVE(jobject, GetWebTrace, jstring unit) {
  return Frame{env}.get(java::WebTrace, KX_GetWebTrace, UnitName{unit});
}

NATIVE(jobject, IntegrationLUInfo, jstring unit) {
  return Frame{env}.get(java::IntegrationLUInfo, KX_IntegrationLUInfo, UnitName{unit});
}

NATIVE(jobject, LogicalUnitFormatStatusList, jstring unit) {
  return Frame{env, Flush::None}.get(java::LuFormatStatusList, KX_LogicalUnitFormatStatusList,
                                     UnitName{unit});
}

NATIVE(jobjectArray, LoginKXUnit, jstring unit, jint ctl, jobject account) {
  return getHolder(env, KX_LoginKXUnit, LongText{unit}, ctl, In{java::KXUserInfo, account});
}

NATIVE(jstring, ModifyInfo, jstring key, jint size) {
  return Frame{env}.getText(kLongTextSize, KX_ModifyInfo, LongText{key}, size);
}

// A wrong password is an answer, not a failure: Java gets it as -1. So is a password whose bytes
// the virtual machine cannot give: Java gets 2817, and no exception of ours.
NATIVE(jint, PasswdCheck, jstring password) {
  KXResult result = QELM_E_PASSWORD_MISMATCH;
  Frame{env, Flush::Always}.run([&] {
    requireInstance(env, password, kStringClass);
    const std::optional<KXResult> checked = checkPassword(env, password);
    result = checked.value_or(kConversionFailed);
    if (checked && result != QELM_E_PASSWORD_MISMATCH) check(result);
  });
  return static_cast<jint>(result);
}

NATIVE(void, PerformanceOutput, jstring unit, jstring path, jobject ctl0First, jobject ctl0Second,
       jobject ctl1First, jobject ctl1Second) {
  Frame{env}.act(KX_PerformanceOutput, UnitName{unit}, LongText{path}, sample(ctl0First),
                 sample(ctl0Second), sample(ctl1First), sample(ctl1Second));
}

NATIVE(void, PerformanceOutputLU, jstring unit, jstring path, jobject ctl0First, jobject ctl0Second,
       jobject ctl1First, jobject ctl1Second, jint number, jintArray selection, jint append) {
  Frame{env}.act(KX_PerformanceOutputLU, UnitName{unit}, LongText{path}, sample(ctl0First),
                 sample(ctl0Second), sample(ctl1First), sample(ctl1Second), number,
                 Selection{selection}, append);
}

// One array: all RAID groups, then all logical units.
NATIVE(jobjectArray, RaidLuImport, jstring unit, jstring path) {
  return Frame{env}.run([&] {
    const Buffer<RaidGroup> groups{QELM_MAX_RAID_GROUPS};
    const Buffer<LogicalUnit> units{QELM_MAX_LUS};
    call(env, KX_RaidLuImport, UnitName{unit}, LongText{path}, groups.get(), units.get());
    return made(newArray(env, kObjectClass, QELM_MAX_RAID_GROUPS + QELM_MAX_LUS, [&](jsize i) {
      return i < QELM_MAX_RAID_GROUPS
                 ? make_java_RaidGroup(env, groups.get() + i)
                 : make_java_LogicalUnit(env, units.get() + (i - QELM_MAX_RAID_GROUPS));
    }));
  });
}

NATIVE(void, SendEmail, jstring unit, jstring subject, jstring body) {
  Frame{env}.act(KX_SendEmail, OptionalLongText{unit}, WholeText{subject}, WholeText{body});
}

NATIVE(void, SendEmailTest, jstring unit, jobject info, jstring subject, jstring body) {
  Frame{env}.act(KX_SendEmailTest, Text<kUnitNameSize, Null::IsEmpty>{unit},
                 In{java::EmailInfo, info}, LongText{subject}, Text<kTestMailBodySize>{body});
}

NATIVE(void, SetSnmpConfig, jstring unit, jstring file1, jstring file2) {
  copySnmpFiles(env, KX_SetSnmpConfig, unit, file1, file2);
}

NATIVE(void, SetTurboLU, jstring unit, jobject settings) {
  Frame{env, Flush::None}.act(KX_SetTurboLU, UnitName{unit}, In{java::TurboLu, settings});
}

NATIVE(void, SetUnitTime, jstring unit, jobject time) {
  Frame{env, Flush::None}.act(KX_SetUnitTime, UnitName{unit}, In{java::GregorianCalendar, time});
}

NATIVE(void, SetUnitTimeNow, jstring unit) {
  Frame{env, Flush::None}.act(KX_SetUnitTimeNow, UnitName{unit});
}

NATIVE(void, SnmpConfigOutput, jstring unit, jstring file1, jstring file2) {
  copySnmpFiles(env, KX_SnmpConfigOutput, unit, file1, file2);
}

}  // namespace qelm::jni
