// One mode page that an array serves.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sim/command.h"

namespace sim {

// Left alone, a page is a plain image: it reads back what was written. A family that renders it
// from its model, or acts on it, adds hooks; several families can hook one page. All of them see
// the body, without the mode header.
class Page {
 public:
  enum class Scope { Shared, PerController };

  using Guard = std::function<Status(const Command&)>;
  using Renderer = std::function<void(const Command&, Image& body)>;
  using Writer = std::function<Status(const Command&, const Image& body)>;

  Page(PageKey key, size_t size, Scope scope);

  // The stored body, to seed or to inspect.
  Image& image(int controller = 0) { return images_.at(scope_ == Scope::Shared ? 0 : controller); }

  // A read is refused with the status of the first guard that fails.
  Page& guardRead(Guard guard);

  // A read starts from the stored body; each renderer then draws over it.
  Page& onRead(Renderer renderer);

  // Once a page has a writer, a write stores only what its writers store. The first refusal ends
  // it.
  Page& onWrite(Writer writer);
  Page& readOnly();

  // The page carries a check sum, at that offset, of the bytes from 8 up to there. It is taken
  // after all renderers, and a write without the right one reaches no writer.
  Page& summedAt(size_t offset);

  Status admitRead(const Command& command) const;
  Image read(const Command& command);
  Status write(const Command& command, const Image& body);

 private:
  Scope scope_;
  std::optional<size_t> sumOffset_;
  std::vector<Image> images_;
  std::vector<Guard> guards_;
  std::vector<Renderer> renderers_;
  std::vector<Writer> writers_;
};

// Whether a page travels with the 10-byte commands, and whether in pieces.
bool hasLongHeader(PageKey key);
inline bool isSplit(PageKey key) { return key >= 0x3E80; }

}  // namespace sim
