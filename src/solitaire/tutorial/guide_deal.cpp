/*
 * Maps the tutorial data's 1-based areas to piles of the table and decides whether a deal can be
 * played. One set of card ids runs through the stock, columns and foundations, so a repeat in any
 * pile fails and the final size check catches a missing card.
 */
#include "solitaire/tutorial/guide_deal.h"

#include <algorithm>
#include <set>

#include "solitaire/card.h"

namespace patience {
namespace {

bool Within(int value, int last) { return value >= 1 && value <= last; }

// False for what is no card of the deck, or is in `seen` already.
bool IsNewCard(const CardInfo& info, std::set<int>& seen) {
  // The insertion comes last, so a card out of range never enters the set and cannot swell its
  // count.
  return Within(static_cast<int>(info.cardSuit), Solitaire::kSuits) &&
         Within(info.cardNum, Solitaire::kKing) && seen.insert(info.CardId()).second;
}

bool IsPlayable(const std::optional<GuideStep>& step) {
  // An area of `None` passes, as a text-only step names no pile.
  const auto exists = [](const GuideAreaInfo& area) { return !area.IsValid() || area.Place(); };
  return step && exists(step->source) && exists(step->destination);
}

}  // namespace

std::optional<Solitaire::Place> GuideAreaInfo::Place() const {
  if (area == GuideArea::Draw) return Solitaire::kWaste;
  if (area == GuideArea::Table && Within(index, Solitaire::kColumns)) {
    return Solitaire::Column(index - 1);
  }
  if (area == GuideArea::Foundation && Within(index, Solitaire::kSuits)) {
    return Solitaire::Foundation(index - 1);
  }
  return std::nullopt;
}

bool GuideAreaInfo::IsCardInArea(const Card& card) const { return Place() == card.Place(); }

bool GuideDeal::IsComplete() const {
  std::set<int> seen;
  const auto isFilled = [&](const GuideCards& pile) {
    return !pile.empty() && std::ranges::all_of(pile, [&](const auto& card) {
      return card && IsNewCard(card->cardInfo, seen);
    });
  };
  if (!isFilled(draw) || !std::ranges::all_of(tables, isFilled)) return false;
  for (const auto& top : foundation) {
    if (!top) continue;
    // Only the top is stored, so a 3 stands for 3, 2 and 1.
    for (CardInfo info = top->cardInfo; info.cardNum > 0; --info.cardNum) {
      if (!IsNewCard(info, seen)) return false;
    }
  }
  return seen.size() == Solitaire::kDeckSize && !steps.empty() &&
         std::ranges::all_of(steps, IsPlayable);
}

}  // namespace patience
