// A SCSI port keeps a synchronous transfer rate for each type of interface board, 1 to 3. Only
// boards of type 3 reach the two fastest rates.
#pragma once

#include "core/numbers.h"
#include "core/revision.h"

namespace qelm {

// How one page codes the rates.
struct SyncRates {
  static constexpr int kFastBoard = 3;

  int fastest;
  int secondFastest;
  int fastestOfSlowBoards;

  static constexpr bool isRatedBoard(int board) { return inRange(board, 1, kFastBoard); }

  // The rate, or the nearest that the board reaches.
  constexpr int fold(int board, int rate) const {
    const bool tooFast = board != kFastBoard && (rate == fastest || rate == secondFastest);
    return tooFast ? fastestOfSlowBoards : rate;
  }

  // Stores the rate of the installed board through `set(board, rate)`, and leaves no other type
  // without one: a KX330 gives them the same, a KX220 keeps what `get(board)` finds.
  void fill(Model model, int installed, int rate, auto get, auto set) const {
    for (int board = 1; board <= kFastBoard; ++board) {
      if (board == installed) {
        set(board, rate);
      } else if (model == kKX330) {
        set(board, fold(board, rate));
      } else if (get(board) == 0) {
        set(board, fold(board, fastest));
      }
    }
  }
};

// Page 0x3B numbers the rates; the wizard's pages hold SCSI transfer period factors.
inline constexpr SyncRates kRateCodes{.fastest = 7, .secondFastest = 6, .fastestOfSlowBoards = 5};
inline constexpr SyncRates kPeriodFactors{
    .fastest = 10, .secondFastest = 11, .fastestOfSlowBoards = 12};

}  // namespace qelm
