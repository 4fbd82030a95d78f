// For the targets that read text. Changes to single bytes seldom make a number that is just out of
// range or a list that is one line too long, so half of the changes here are to words and lines.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace qelm::fuzz {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr const char* kBlanks = " \t\n";

class TextMutator {
 public:
  TextMutator(std::string text, unsigned seed) : text_(std::move(text)), random_(seed) {}

  std::string mutated() {
    switch (below(8)) {
      case 0: replace(anyPiece("\n"), ""); break;
      case 1: replace(anyPiece("\n"), contentOf(anyPiece("\n"))); break;
      case 2: replace(anyPiece(kBlanks), contentOf(anyPiece(kBlanks))); break;
      case 3: text_.insert(below(text_.size()), nearPowerOfTwo(10), 'A'); break;
      case 4: repeatLine(); break;
      default: changeNumber();
    }
    return text_;
  }

 private:
  struct Piece {
    size_t at;
    size_t length;
  };

  size_t below(size_t limit) { return random_() % limit; }
  uint64_t nearPowerOfTwo(size_t maxPower) {
    return (uint64_t{1} << below(maxPower + 1)) + below(3) - 1;
  }

  Piece anyPiece(const char* separators) {
    const size_t start = text_.find_last_of(separators, below(text_.size())) + 1;
    return {start, std::min(text_.find_first_of(separators, start), text_.size()) - start};
  }
  std::string contentOf(Piece piece) const { return text_.substr(piece.at, piece.length); }
  void replace(Piece piece, const std::string& by) { text_.replace(piece.at, piece.length, by); }

  void changeNumber() {
    const size_t at = text_.find_first_of(kDigits, below(text_.size()));
    if (at == std::string::npos) return;
    const size_t start = text_.find_last_not_of(kDigits, at) + 1;
    const uint64_t number = below(2) ? below(50) : nearPowerOfTwo(below(2) ? 10 : 63);
    replace({start, text_.find_first_not_of(kDigits, at) - start},
            (below(16) ? "" : "-") + std::to_string(number));
  }

  // The copies count up in one place, since most lists refuse a line that stands twice.
  void repeatLine() {
    const Piece piece = anyPiece("\n");
    const std::string line = contentOf(piece) + '\n';
    const size_t at = line.find_first_of(kDigits, below(2) ? 0 : below(line.size()));
    const uint64_t first = below(8);
    std::string copies;
    for (uint64_t n = first, end = first + nearPowerOfTwo(9); n < end; ++n) {
      const std::string number = std::to_string(n);
      std::string copy = line;
      if (at != std::string::npos) {
        copy.replace(at, std::min(number.size(), line.find_first_not_of(kDigits, at) - at), number);
      }
      copies += copy;
    }
    text_.insert(std::min(piece.at + line.size(), text_.size()), copies);
  }

  std::string text_;
  std::minstd_rand random_;
};

}  // namespace
}  // namespace qelm::fuzz

// The first byte of an input is the target's choice, and no part of the text.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
  if (size < 2 || seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string text = qelm::fuzz::TextMutator{{data + 1, size - 1}, seed}.mutated();
  return 1 + text.copy(data + 1, maxSize - 1);
}
