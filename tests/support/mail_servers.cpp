#include "support/mail_servers.h"

#include <arpa/inet.h>
#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <stdexcept>

#include "sim/simulator.h"
#include "support/fake_clock.h"
#include "support/temporary_root.h"

namespace qelm::test {
namespace {

Descriptor tcpSocket() { return Descriptor{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)}; }

bool bringUpLoopback() {
  ifreq request{};
  std::string_view{"lo"}.copy(request.ifr_name, IFNAMSIZ);
  request.ifr_flags = IFF_UP;
  return ::ioctl(tcpSocket().get(), SIOCSIFFLAGS, &request) == 0;
}

// Later tests in this process must still be stopped by file permissions.
bool keepOnlyTheRightToBind() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  rights[0].effective = rights[0].permitted = 1U << CAP_NET_BIND_SERVICE;
  return ::syscall(SYS_capset, &header, rights) == 0;
}

bool enterPrivateNetwork() {
  const std::string user = std::to_string(::geteuid());
  const std::string group = std::to_string(::getegid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
  putFile("/proc/self/setgroups", "deny");
  putFile("/proc/self/uid_map", user + ' ' + user + " 1");
  putFile("/proc/self/gid_map", group + ' ' + group + " 1");
  return std::to_string(::geteuid()) == user && bringUpLoopback() && keepOnlyTheRightToBind();
}

// There is no way back out of a namespace, so a child tries first.
bool privateNetworkWorks() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(enterPrivateNetwork() && SmtpListener{}.socket ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

void sendInPieces(int client, const std::string& reply) {
  std::istringstream pieces{reply};
  for (std::string piece; std::getline(pieces, piece, '|');) {
    ::send(client, piece.data(), piece.size(), MSG_NOSIGNAL);
    if (!pieces.eof()) std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }
}

}  // namespace

bool obtainSmtpPort() {
  return SmtpListener{}.socket || (privateNetworkWorks() && enterPrivateNetwork());
}

SmtpListener::SmtpListener() {
  constexpr int kAttempts = 20;  // another process may hold an address
  for (int i = 0; i < kAttempts; ++i) {
    host = sim::freshLoopbackAddress();
    socket = tcpSocket();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(25);
    address.sin_addr.s_addr = ::inet_addr(host.c_str());
    const auto* name = reinterpret_cast<const sockaddr*>(&address);
    if (::bind(socket.get(), name, sizeof address) == 0 && ::listen(socket.get(), 1) == 0) return;
  }
  socket.close();
}

ScriptedMailServer::ScriptedMailServer(std::vector<std::string> replies,
                                       std::chrono::milliseconds pause)
    : pause_(pause), thread_([this, script = std::move(replies)] { serve(script); }) {}

const std::string& ScriptedMailServer::received() {
  ::shutdown(listener_.socket.get(), SHUT_RDWR);  // ends the wait for a client that never came
  if (thread_.joinable()) thread_.join();
  return received_;
}

void ScriptedMailServer::serve(const std::vector<std::string>& replies) {
  const Descriptor client{::accept4(listener_.socket.get(), nullptr, nullptr, SOCK_CLOEXEC)};
  for (const std::string& reply : replies) {
    const bool cutOff = !reply.ends_with('\n');
    if (!sendReply(client.get(), reply) || cutOff ||
        !readThrough(client.get(), reply.starts_with("354") ? "\r\n.\r\n" : "\r\n")) {
      break;
    }
  }
  ::shutdown(client.get(), SHUT_WR);
  while (readThrough(client.get(), "\n")) {
  }
}

bool ScriptedMailServer::sendReply(int client, const std::string& reply) const {
  if (pause_ == std::chrono::milliseconds{0}) {
    sendInPieces(client, reply);
    return true;
  }
  return std::ranges::all_of(reply, [&](const char byte) {
    return passWhileWaiting(pause_, client) && ::send(client, &byte, 1, MSG_NOSIGNAL) == 1;
  });
}

bool ScriptedMailServer::readThrough(int client, std::string_view end) {
  for (char c = 0; ::recv(client, &c, 1, 0) == 1;) {
    if ((received_ += c).ends_with(end)) return true;
  }
  return false;
}

// The server inherits a socket that is listening already, so nobody has to wait for it to start.
RealMailServer::RealMailServer() {
  const SmtpListener listener;
  host_ = listener.host;

  // The system's own interpreter: another one on the path would not see Debian's package.
  std::string python = "/usr/bin/python3";
  std::string script = QELM_TESTS_DIR "/support/mail_server.py";
  char* const arguments[] = {python.data(), script.data(), nullptr};
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, listener.socket.get(), STDIN_FILENO);
  const int error = ::posix_spawn(&process_, python.c_str(), &actions, nullptr, arguments, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error{"cannot start " + python};
}

RealMailServer::~RealMailServer() {
  ::kill(process_, SIGTERM);
  ::waitpid(process_, nullptr, 0);
}

}  // namespace qelm::test
