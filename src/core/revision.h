// Models, and the microcode revisions that name them.
#pragma once

#include <array>
#include <string_view>

#include <qelm/base.h>

namespace qelm {

enum Model : int {
  kUnknownModel = -1,
  kKX110 = QELM_KX110,
  kKX220 = QELM_KX220,
  kKX330 = QELM_KX330,
  kKX440 = QELM_KX440,
};

// A revision such as "0651/M": a mode flag, the model digit, the host interface, the version.
// It keeps six characters; those that a shorter text lacks read as NUL.
class Revision {
 public:
  static constexpr size_t kLength = 6;

  constexpr Revision() = default;
  constexpr Revision(std::string_view text) {
    for (size_t i = 0; i < kLength && i < text.size() && text[i] != '\0'; ++i) text_[i] = text[i];
  }
  constexpr Revision(const char* text) : Revision(std::string_view{text}) {}

  // What is assumed of a controller that has not been asked yet.
  static constexpr Revision assumedFor(Model model) {
    Revision revision{"0400"};
    revision.text_[kModelDigit] = static_cast<char>(kFirstModelDigit + model);
    return revision;
  }

  constexpr char operator[](size_t index) const { return text_[index]; }
  constexpr const char* c_str() const { return text_.data(); }

  constexpr Model getKXType() const {
    const int model = text_[kModelDigit] - kFirstModelDigit;
    return model >= kKX110 && model <= kKX440 ? static_cast<Model>(model) : kUnknownModel;
  }
  constexpr bool is128LUMode() const { return text_[kModeFlag] == '3'; }
  constexpr bool isSNMPMode() const { return text_[kModeFlag] == '4'; }
  constexpr bool isFibreMode() const { return text_[kHostInterface] == '5'; }
  // Whether the model digit is above the KX110's, whether or not it names a known model.
  constexpr bool isAfterKX110() const { return text_[kModelDigit] > kFirstModelDigit; }

  // Below 0 when this one is older. Mode flag and host interface do not count, which is why a
  // gate can be written "x6x1".
  constexpr int versionCompare(const Revision& other) const {
    for (size_t i = 0; i < kLength; ++i) {
      if (i == kModeFlag || i == kHostInterface || text_[i] == other[i]) continue;
      return static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(other[i]);
    }
    return 0;
  }
  constexpr bool isAtLeast(const Revision& gate) const { return versionCompare(gate) >= 0; }

 private:
  static constexpr size_t kModeFlag = 0;
  static constexpr size_t kModelDigit = 1;
  static constexpr size_t kHostInterface = 2;
  static constexpr int kFirstModelDigit = '3';

  std::array<char, kLength + 1> text_{};
};

constexpr Model microToKXType(const Revision& revision) { return revision.getKXType(); }

}  // namespace qelm
