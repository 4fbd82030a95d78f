// One simulated array: its model, the pages and commands it serves, its log and its fault script.
// It does no I/O. The simulator shares no offsets and no code with the library, or a wrong offset
// would cancel out.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "sim/command.h"
#include "sim/page.h"

namespace sim {

enum Model { KX220 = 1, KX330 = 2, KX440 = 3 };

// What kind of array it is. The revision names the model and its modes.
struct Profile {
  std::string revision = "0653/A";
  bool dual = true;
  int deviceType = 0;

  Model model() const { return static_cast<Model>(revision.at(1) - '3'); }
  bool fibre() const { return revision.at(2) == '5'; }
  bool lu128() const { return revision.at(0) == '3'; }
  int controllers() const { return dual ? 2 : 1; }
};

// A mode page that arrived whole, whether or not it was then accepted.
struct PageWrite {
  int controller;
  int lun;
  PageKey page;
  Image body;
};

class Array {
 public:
  using Handler = std::function<Reply(const Command&)>;

  explicit Array(Profile profile);
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;

  const Profile& profile() const { return profile_; }

  // A family's share of the model, such as `family<Identity>().serial`. A family is a class made
  // from an `Array&`, which adds its pages and handlers; it is made when first asked for.
  template <class Family>
  Family& family() {
    std::shared_ptr<void>& slot = families_[typeid(Family)];
    if (!slot) slot = std::make_shared<Family>(*this);
    return *static_cast<Family*>(slot.get());
  }

  // Serves a mode page with a body of that size; gives the page that is there already, if any.
  Page& addPage(PageKey key, size_t size, Page::Scope scope = Page::Scope::Shared);
  void removePage(PageKey key) { pages_.erase(key); }
  bool serves(PageKey key) const { return pages_.contains(key); }
  Page& page(PageKey key) { return pages_.at(key); }

  // Serves a diagnostic page, or a command other than the mode and diagnostic ones.
  void onDiagnostic(PageKey key, Handler handler) { diagnostics_[key] = std::move(handler); }
  void onCommand(Op op, Handler handler) { handlers_[op] = std::move(handler); }

  // Settings that wait for a reboot take effect in these.
  void onReboot(std::function<void()> action) { rebootActions_.push_back(std::move(action)); }
  void reboot();

  // The fault script. The first entry that matches a command strikes it.
  void inject(Fault fault) { faults_.push_back(std::move(fault)); }
  void clearFaults() { faults_.clear(); }

  // The log: every command in the order of arrival, and every whole page written.
  const std::vector<Command>& commands() const { return commands_; }
  std::vector<Command> commands(Op op) const;
  const std::vector<PageWrite>& writes() const { return writes_; }
  const PageWrite& lastWrite(PageKey key) const;  // throws when there was none
  size_t changesSent() const;  // the MODE SELECT, FORMAT UNIT and WRITE BUFFER commands
  // Of each dialogue that reached its end, the number of messages that the array sent.
  const std::vector<int>& dialogueLengths() const { return dialogueLengths_; }
  void clearLog();

  // For a dialogue: the fault that strikes a command at this stage, the log, the work itself.
  enum class Stage { Connected, Cdb, Data };
  std::optional<Fault> takeFault(const Command& command, Stage stage);
  void record(const Command& command) { commands_.push_back(command); }
  void recordEnd(int messagesSent) { dialogueLengths_.push_back(messagesSent); }
  PageKey pageWrittenBy(const Command& command) const;
  Reply execute(const Command& command);
  void holdSense(int controller, Image sense) { heldSense_[controller] = std::move(sense); }

  // So many requests to open a serial link are answered "busy".
  int serialBusy = 0;

  // The most data bytes in one message, on each link.
  size_t lanPieceLength = 0x8000;
  size_t serialPieceLength = 252;

 private:
  Reply modeSense(const Command& command);
  Status modeSelect(const Command& command);
  Reply requestSense(const Command& command);

  Profile profile_;
  std::map<PageKey, Page> pages_;
  std::map<PageKey, Handler> diagnostics_;
  std::map<Op, Handler> handlers_;
  std::vector<std::function<void()>> rebootActions_;
  std::map<std::type_index, std::shared_ptr<void>> families_;

  std::vector<Fault> faults_;
  std::vector<Command> commands_;
  std::vector<PageWrite> writes_;
  std::vector<int> dialogueLengths_;

  std::map<int, Image> heldSense_;  // by controller
  Image splitRead_;                 // the split page whose pieces are being read
  Image splitWrite_;                // and the pieces written so far
};

// Gives a new array all its families.
void installFamilies(Array& array);

}  // namespace sim
