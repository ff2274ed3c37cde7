#pragma once

namespace patience::Spider {

// One entry of the undo list. Columns are named by index.
struct UndoAction {
  // The numbers are those of the saved game.
  enum class Type { Move = 0, DealRow = 1, FinishRun = 2 };
  static constexpr int kNoStack = -1;

  Type MoveType = Type::Move;
  int CardCount = 0;
  int SourceStack = kNoStack;
  int DestStack = kNoStack;
  // The action turned a card of the source face up.
  bool RevealedCard = false;

  bool operator==(const UndoAction&) const = default;
};

}  // namespace patience::Spider
