#pragma once

namespace patience {

// Where a Solitaire card lies.
enum class CardStatus {
  None = 0,   // not yet placed
  Pile = 1,   // the stock
  Table = 2,  // a tableau column
  Trans = 3,  // the waste
  Dest = 4,   // a foundation
};

}  // namespace patience
