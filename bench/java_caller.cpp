#include "bench/java_caller.h"

#include <jni.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace qelm::bench {
namespace {

// Where the process that serves calls finds its connection.
constexpr int kConnection = 3;

enum class Heap { PreTouched, Fresh };

JNIEnv* startMachine(Heap heap) {
  std::vector<std::string> texts{"-Djava.class.path=" QELM_LIBRARIES "/qelm_stand_in.jar",
                                 "-Djava.library.path=" QELM_LIBRARIES, "-Xms256m", "-Xmx256m"};
  if (heap == Heap::PreTouched) texts.emplace_back("-XX:+AlwaysPreTouch");
  std::vector<JavaVMOption> options;
  options.reserve(texts.size());
  for (std::string& text : texts) options.push_back({.optionString = text.data()});
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                           .nOptions = static_cast<jint>(options.size()),
                           .options = options.data()};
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

Work prepare(JNIEnv* env, JavaMethod method, const char* unit) {
  const jclass api = checked(env, env->FindClass("talvoro/str/diskarray/DiskArrayUtilityJNI"));
  const jmethodID id = checked(env, env->GetStaticMethodID(api, method.name, method.signature));
  const jstring name = checked(env, env->NewStringUTF(unit));
  return [=] { env->DeleteLocalRef(checked(env, env->CallStaticObjectMethod(api, id, name))); };
}

// One byte each way: a request, and the answer that its call succeeded.
bool transfer(int descriptor, bool sending) {
  char byte = 1;
  for (;;) {
    const ssize_t done = sending ? ::write(descriptor, &byte, 1) : ::read(descriptor, &byte, 1);
    if (done == 1) return true;
    if (done == 0 || errno != EINTR) return false;
  }
}

// The process that serves the calls of callingFromANewMachine(), and the connection to it.
class Server {
 public:
  Server(JavaMethod method, const char* unit) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      throw std::runtime_error{"no connection for Java"};
    }
    connection_ = ends[0];
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], kConnection);
    std::string arguments[] = {"qelm-bench", kServeJava, method.name, method.signature, unit};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                    arguments[3].data(), arguments[4].data(), nullptr};
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const int spawned = ::posix_spawn(&process_, program.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // It answers once its machine has started.
    if (spawned != 0 || !transfer(connection_, false)) {
      ::close(connection_);
      if (spawned == 0) ::waitpid(process_, nullptr, 0);
      throw std::runtime_error{"no process for Java"};
    }
  }

  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  ~Server() {
    ::close(connection_);
    ::waitpid(process_, nullptr, 0);
  }

  void call() const {
    if (!transfer(connection_, true) || !transfer(connection_, false)) {
      throw std::runtime_error{"a Java call in another process failed"};
    }
  }

 private:
  int connection_ = -1;
  pid_t process_ = 0;
};

}  // namespace

Work callingFromJava(JavaMethod method, const char* unit) {
  static JNIEnv* const env = startMachine(Heap::PreTouched);
  return prepare(env, method, unit);
}

Work callingFromANewMachine(JavaMethod method, const char* unit) {
  const auto server = std::make_shared<Server>(method, unit);
  return [server] { server->call(); };
}

void serveJava(JavaMethod method, const char* unit) {
  const Work call = prepare(startMachine(Heap::Fresh), method, unit);
  if (!transfer(kConnection, true)) return;
  while (transfer(kConnection, false)) {
    call();
    if (!transfer(kConnection, true)) return;
  }
}

}  // namespace qelm::bench
