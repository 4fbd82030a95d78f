// No target hands a made-up address or command to a function that would act on it. Should one ever
// do so, the run ends here, where the linker sends the library's ways out of the process. Only the
// scripted peer's addresses lead elsewhere: to the peer, in this process.
#include <arpa/inet.h>
#include <netdb.h>

#include "fuzz/harness.h"
#include "fuzz/scripted_peer.h"

using qelm::fuzz::require;

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's names
extern "C" {

int __real_connect(int fd, const sockaddr* peer, socklen_t size);

int __wrap_connect(int fd, const sockaddr* peer, socklen_t size) {
  char address[INET_ADDRSTRLEN] = "";
  ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(peer)->sin_addr, address,
              sizeof address);
  if (qelm::fuzz::isScriptedHost(address)) return qelm::fuzz::connectScripted(fd);
  require(qelm::fuzz::isSimulated(address), "only the simulator is connected to");
  return __real_connect(fd, peer, size);
}

int __wrap_getaddrinfo(const char*, const char*, const addrinfo*, addrinfo**) {
  require(false, "no name is looked up");
  return EAI_FAIL;
}

int __wrap_system(const char*) {
  require(false, "no command is run");
  return -1;
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
