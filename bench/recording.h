// The floor of a work: the least that any client must do to hold the same dialogues and to leave
// the same log lines.
#pragma once

#include <netinet/in.h>

#include <string>
#include <vector>

#include "bench/comparison.h"
#include "sim/image.h"

namespace qelm::bench {

class Recording {
 public:
  // Runs the work twice, in a root that is the working directory, and listens to its logs.
  explicit Recording(const Work& work);

  // Sends the messages, awaits the answers, and appends each line with one open and close. Nothing
  // is formatted, looked up or decoded. Throws when the array answers otherwise than it did.
  void replay();

 private:
  enum class Action { None, Connect, Send, Receive, Close };

  // A log line, and what the library did when it wrote it.
  struct Step {
    std::string log;
    std::string line;
    Action action = Action::None;
    sockaddr_in peer{};
    sim::Image message;
  };

  static Step parse(std::string_view wholeLine);
  void perform(const Step& step);

  std::vector<Step> steps_;
  int socket_ = -1;
  sim::Image answer_;
};

}  // namespace qelm::bench
