// A recorded game: the deal it is played on and the steps of its script.
#pragma once

#include <string>
#include <string_view>

#include "spider/rules/board/board.h"

namespace patience::Spider {

// The one deal that has a script; the text resource is named after it.
inline constexpr int kRecordedDeal = 14781;

// The replay screen's own numbering of deals, unrelated to `MakeDeal`'s. The opening row is still
// the last stock row.
Board MakeClassicDeal(int dealNumber, int suits);

// One entry of a script: "D" deals a row, "3:5>7" moves the fifth card of the third column with its
// run to the seventh, and anything else is a pause.
struct Step {
  enum class Kind { Move, Deal, Pause };

  Kind kind = Kind::Pause;
  Move move;

  static Step Parse(std::string_view entry);
  std::string Text() const;

  bool operator==(const Step&) const = default;
};

}  // namespace patience::Spider
