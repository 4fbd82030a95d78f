#include "bench/java_caller.h"

#include <jni.h>

#include <stdexcept>
#include <string>

namespace qelm::bench {
namespace {

JNIEnv* startMachine() {
  std::string classPath = "-Djava.class.path=" QELM_LIBRARIES "/qelm_stand_in.jar";
  std::string libraryPath = "-Djava.library.path=" QELM_LIBRARIES;
  // As in a front end that has run for a while, the heap's memory has been touched before.
  std::string heap[] = {"-Xms256m", "-Xmx256m", "-XX:+AlwaysPreTouch"};
  JavaVMOption options[] = {{classPath.data()},
                            {libraryPath.data()},
                            {heap[0].data()},
                            {heap[1].data()},
                            {heap[2].data()}};
  JavaVMInitArgs arguments{
      .version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) {
    throw std::runtime_error{"no Java virtual machine"};
  }
  return static_cast<JNIEnv*>(env);
}

template <class Answer>
Answer checked(JNIEnv* env, Answer answer) {
  if (answer && !env->ExceptionCheck()) return answer;
  env->ExceptionDescribe();
  throw std::runtime_error{"a Java call failed"};
}

}  // namespace

Work gettingAllInformationFromJava(const char* unit) {
  JNIEnv* env = startMachine();
  const jclass api = checked(env, env->FindClass("talvoro/str/diskarray/DiskArrayUtilityJNI"));
  const jmethodID method = checked(
      env,
      env->GetStaticMethodID(api, "KX_GetAllInformation",
                             "(Ljava/lang/String;)Ltalvoro/str/diskarray/ArrayAllInformation;"));
  const jstring name = checked(env, env->NewStringUTF(unit));
  return [=] { env->DeleteLocalRef(checked(env, env->CallStaticObjectMethod(api, method, name))); };
}

}  // namespace qelm::bench
