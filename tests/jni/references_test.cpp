// The local frames of a conversion to Java, against a virtual machine that knows nothing but local
// frames: it counts the references made in each against the room that it was opened with.
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "jni_util.h"

namespace qelm::jni {
namespace {

class Machine {
 public:
  Machine() {
    table_.PushLocalFrame = [](JNIEnv*, jint capacity) { return running->push(capacity); };
    table_.PopLocalFrame = [](JNIEnv*, jobject result) { return running->pop(result); };
    env_.functions = &table_;
    running = this;
  }
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  ~Machine() { running = nullptr; }

  JNIEnv* env() { return &env_; }
  size_t depth() const { return frames_.size(); }
  jint room() const { return frames_.back().capacity - frames_.back().held; }
  bool overfilled() const { return overfilled_; }
  int strayPops() const { return strayPops_; }

  // The `n`th frame asked for from now on is refused, as when memory runs out; none for 0.
  void refuse(int n) { refused_ = n; }

  // `count` new references, in the frame on top.
  void make(jint count) {
    frames_.back().held += count;
    if (frames_.back().held > frames_.back().capacity) overfilled_ = true;
  }

 private:
  struct Frame {
    jint capacity;
    jint held;
  };

  jint push(jint capacity) {
    if (refused_ > 0 && --refused_ == 0) return JNI_ENOMEM;
    frames_.push_back({capacity, 0});
    return JNI_OK;
  }

  jobject pop(jobject result) {
    if (frames_.size() == 1) {
      ++strayPops_;
      return nullptr;
    }
    frames_.pop_back();
    if (result) make(1);
    return result;
  }

  static inline Machine* running = nullptr;

  JNINativeInterface_ table_{};
  JNIEnv env_{};
  std::vector<Frame> frames_{{16, 0}};  // the native method's own, with the room that every one has
  int refused_ = 0;
  bool overfilled_ = false;
  int strayPops_ = 0;
};

// As a converter makes them: the room first.
void make(Machine& machine, References& references, jsize count) {
  references.reserve(count);
  machine.make(count);
}

// However a run ends, and however many frames it and the runs inside it open, it closes them and
// no others, and the frame that it began in keeps the room that it had: here room for two, which
// the references made after the run fill and overflow.
TEST(References, ARunLeavesTheFramesAndTheRoomAsItFoundThem) {
  struct Case {
    const char* what;
    bool succeeds;
    int refused;  // the frame, counted from the run's own, that cannot be had; or 0
  };
  for (const auto& [what, succeeds, refused] :
       {Case{"it succeeds", true, 0}, Case{"an element is null", false, 0},
        Case{"its own frame cannot be had", true, 1},
        Case{"the frame of the run inside it cannot be had", true, 2},
        Case{"a frame inside the run inside it cannot be had", true, 3}}) {
    SCOPED_TRACE(what);
    Machine machine;
    {
      References references{machine.env()};
      make(machine, references, 1);
      make(machine, references, machine.room() - 2);
      const size_t depth = machine.depth();
      machine.refuse(refused);
      bool thrown = false;
      try {
        const bool answer = references.apart([&] {
          make(machine, references, 10);
          static_cast<void>(references.apart([&] {
            make(machine, references, 100000);
            return true;
          }));
          make(machine, references, 100000);
          make(machine, references, 10);  // in a frame with plenty of room left
          return succeeds;
        });
        EXPECT_EQ(answer, succeeds);
      } catch (const std::bad_alloc&) {
        thrown = true;
      }
      EXPECT_EQ(thrown, refused != 0);
      EXPECT_EQ(machine.depth(), depth);
      make(machine, references, 2);
      make(machine, references, 1);
    }
    EXPECT_EQ(machine.depth(), 1U);
    EXPECT_EQ(machine.strayPops(), 0);
    EXPECT_FALSE(machine.overfilled());
  }
}

}  // namespace
}  // namespace qelm::jni
