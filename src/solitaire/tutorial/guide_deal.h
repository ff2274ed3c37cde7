#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/cards/card_info.h"
#include "solitaire/rules/board.h"

// The Solitaire tutorial's deals and steps. A piece of data that could not be read is an empty
// optional in its place.

namespace patience {

class Card;

enum class GuideArea {
  None,
  Table,
  Foundation,
  Draw,  // the stock and the waste
};
enum class GuideHintType { Guide, Thumb };
/// When the step starts, or when its cards have arrived.
enum class GuideHintWhen { Head, Tail };

struct GuideAreaInfo {
  int index = 0;  // of the column or foundation, from 1
  GuideArea area = GuideArea::None;

  bool IsValid() const { return area != GuideArea::None; }
  /// The pile that it names, which for `Draw` is the waste; nothing when the table has none such.
  std::optional<Solitaire::Place> Place() const;
  bool IsCardInArea(const Card& card) const;
};

struct GuideHint {
  std::string text;  // a term
  GuideHintWhen when = GuideHintWhen::Head;
  GuideHintType type = GuideHintType::Guide;
};

/// A move of `cards` cards for the player to make or, without a source, only a text to read.
struct GuideStep {
  int step = 0;
  int cards = 0;
  std::optional<GuideHint> hint;
  /// An operation of the table that runs in place of the step.
  std::string method;
  GuideAreaInfo source;
  GuideAreaInfo destination;

  bool HasHintAt(GuideHintWhen when) const { return hint && hint->when == when; }
  bool IsDraw() const {
    return source.area == GuideArea::Draw && destination.area == GuideArea::Draw;
  }
};

struct GuideCard {
  bool front = false;
  CardInfo cardInfo;
};

/// Bottom card first.
using GuideCards = std::vector<std::optional<GuideCard>>;

struct GuideDeal {
  int gid = 0;
  std::vector<std::optional<GuideStep>> steps;
  /// Their top cards.
  std::array<std::optional<GuideCard>, Solitaire::kSuits> foundation;
  std::array<GuideCards, Solitaire::kColumns> tables;
  GuideCards draw;

  /// Whether it can be played: it has steps, a stock and seven columns, no gaps in them, and each
  /// card of the deck once.
  bool IsComplete() const;
};

}  // namespace patience
