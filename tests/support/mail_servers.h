// Mail servers for the tests, each on port 25 of a loopback address of its own.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/posix.h"

namespace qelm::test {

// Whether this process may listen on port 25. Where it lacks the right, it moves into a network
// namespace of its own, if the system allows that. Call it before any thread is started.
bool obtainSmtpPort();

struct SmtpListener {
  SmtpListener();  // without a socket when the port cannot be had

  std::string host;
  Descriptor socket;
};

// Serves one connection. It sends the first reply at once and each further one after a command, or
// after the mail's text; a "|" in a reply is a short pause. With none left it hangs up.
//
// Given a pause, it trickles: each byte of a reply comes that long after the client has begun to
// wait for it, on the client's clock, and none once the client has given up.
class ScriptedMailServer {
 public:
  explicit ScriptedMailServer(std::vector<std::string> replies,
                              std::chrono::milliseconds pause = {});
  ~ScriptedMailServer() { received(); }

  const std::string& host() const { return listener_.host; }

  // Stops the server, and gives all that the client has sent.
  const std::string& received();

 private:
  void serve(const std::vector<std::string>& replies);
  bool sendReply(int client, const std::string& reply) const;
  bool readThrough(int client, std::string_view end);

  SmtpListener listener_;
  std::chrono::milliseconds pause_;
  std::string received_;
  std::thread thread_;
};

// A server that we did not write: aiosmtpd. It delivers into the file "delivered" in the working
// directory, before it accepts the mail.
class RealMailServer {
 public:
  RealMailServer();
  RealMailServer(const RealMailServer&) = delete;
  RealMailServer& operator=(const RealMailServer&) = delete;
  ~RealMailServer();

  const std::string& host() const { return host_; }

 private:
  std::string host_;
  pid_t process_ = 0;
};

}  // namespace qelm::test
