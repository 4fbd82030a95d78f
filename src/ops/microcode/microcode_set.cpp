#include "ops/microcode/microcode_set.h"

#include <algorithm>
#include <array>

namespace qelm {
namespace {

template <size_t N>
using NameList = std::array<std::string_view, N>;

template <size_t N, size_t M>
constexpr NameList<N + M> operator+(const NameList<N>& head, const NameList<M>& tail) {
  NameList<N + M> joined;
  std::ranges::copy(tail, std::ranges::copy(head, joined.begin()).out);
  return joined;
}

constexpr NameList<2> kManagement{kRevisionFile, "OVLIDX.DAT"};
constexpr NameList<7> kMainToOverlay5{kMainProgramFile, "OVLPG00.DAT", "OVLPG01.DAT", "OVLPG02.DAT",
                                      "OVLPG03.DAT",    "OVLPG04.DAT", "OVLPG05.DAT"};
constexpr NameList<3> kOverlays8To10{"OVLPG08.DAT", "OVLPG09.DAT", "OVLPG10.DAT"};

constexpr auto kKX220Programs = kMainToOverlay5 + NameList<1>{"OVLPG06.DAT"} + kOverlays8To10;
constexpr auto kKX330Programs = kMainToOverlay5 + kOverlays8To10 + NameList<1>{"FM1PRG.DAT"};
constexpr auto kKX440Programs = kMainToOverlay5 + kOverlays8To10 + NameList<1>{"FM1MAIN.DAT"};
constexpr auto kKX110Sources = kManagement + kKX220Programs;  // it takes everything as one file

// clang-format off
constexpr MicrocodeSet kSets[] = {  // by model
    {"START110.DAT", kKX110Sources, {},             {},                    4},
    {"START220.DAT", kManagement,   kKX220Programs, {},                    32},
    {"START330.DAT", kManagement,   kKX330Programs, kKX330Programs.back(), 32},
    {"START440.DAT", kManagement,   kKX440Programs, kKX440Programs.back(), 32},
};
// clang-format on

}  // namespace

bool MicrocodeSet::isCopyFile(std::string_view name) const {
  return std::ranges::count(manageSources, name) + std::ranges::count(programs, name) > 0;
}

const MicrocodeSet& microcodeSetOf(Model model) { return kSets[model]; }

}  // namespace qelm
