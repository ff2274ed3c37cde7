/*
 * Reads the open Spider table into piles: the stock, the completed cards and one pile for each
 * column. Points in the stock and the columns come from a card's `OriginalPosition`, while a
 * completed card takes the point of its parent node. Sums are done in the world's units, where y
 * grows upwards, and `PointOf` turns the result into a point on the screen.
 */
#include <fmt/format.h>

#include "lab/look.h"
#include "lab/rig.h"
#include "shell/cards/card_layout.h"
#include "shell/screens/ui_mgr.h"
#include "spider/spider_table.h"

namespace patience::lab {
namespace {

using Spider::SpiderCard;

SeenCard See(const SpiderCard& card, Vec2 at) {
  static constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};
  // `Rank()` counts from 0 here, so 9 names the ten; the first letter of the suit's name follows.
  return {fmt::format("{}{}", kRanks[card.Face().Rank()], NameOf(card.Suit()).front()),
          card.Visible(), at};
}

// Where the rank and suit of a card at rest show on the screen.
Rect IndexOf(const SpiderCard& card) {
  using card_layout::kRank, card_layout::kSmallSuit;
  const Vec2 scale = card.node().WorldScale(), centre = card.OriginalPosition();
  // The box runs from the left edge of the rank to the right edge of the small suit, but has the
  // height of the rank alone. Its top adds half a height, since y still points up here.
  const Vec2 topLeft = PointOf(centre +
                               scale * Vec2{kRank.x - kRank.width / 2, kRank.y + kRank.height / 2}),
             bottomRight = PointOf(centre + scale * Vec2{kSmallSuit.x + kSmallSuit.width / 2,
                                                         kRank.y - kRank.height / 2});
  return Rect::Between(topLeft, bottomRight);
}

// A covered card is reached in the strip that shows above the next one.
SeenPile SeeColumn(const Spider::CardStack& stack) {
  SeenPile pile{PointOf(stack.Anchor())};
  for (int i = 0; i < stack.Count(); ++i) {
    const SpiderCard& card = stack.GetCard(i);
    Vec2 at = card.OriginalPosition();
    if (i + 1 < stack.Count()) {
      const float halfHeight = Spider::CardDefine::kCardSize.y / 2 * card.node().WorldScale().y;
      // The mean of two centres plus half a height is the middle of the strip. With centres at 100
      // and 80 and a half height of 50, the tops lie at 150 and 130, and the point at 140.
      at.y = (at.y + stack.GetCard(i + 1).OriginalPosition().y) / 2 + halfHeight;
    }
    pile.cards.push_back(See(card, PointOf(at)));
    pile.cards.back().playable = card.Visible() && card.CanTouch();
    pile.cards.back().index = IndexOf(card);
  }
  return pile;
}

SeenPile SeeStock(const Spider::CardTable& table) {
  SeenPile pile{PointOf(*table.piles().m_goExtraRows.front())};
  for (const auto& row : table.Extras()) {
    for (const auto& card : row)
      pile.cards.push_back(See(*card, PointOf(card->OriginalPosition())));
  }
  if (!pile.cards.empty()) pile.cards.back().playable = true;  // a tap deals the next row
  return pile;
}

// The cards that the wand has pulled count from the moment they leave their piles.
SeenPile SeeCompleted(const Spider::CardTable& table) {
  Spider::CardList cards = table.Completed();
  for (SpiderCard* card : table.piles().m_goFinishArea->GetAllInChildren<SpiderCard>()) {
    // A card may be in the list and under the finish area at once; adding it twice would make the
    // deck seem to hold a doubled card.
    if (std::ranges::count(cards, card, &Ref<SpiderCard>::Get) == 0) cards.emplace_back(card);
  }
  SeenPile pile{PointOf(*table.piles().m_goFinishCards.front())};
  for (const auto& card : cards) pile.cards.push_back(See(*card, PointOf(*card->node().Parent())));
  return pile;
}

}  // namespace

Piles SpiderPiles() {
  auto* table = UIMgr::Opened<Spider::SpiderTable>(eUIClassName::SpiderGamePanel);
  if (!table) return {};
  // "completed" is there even when empty, and its presence tells `CardsAddUp` that this is Spider.
  Piles piles{{"stock", SeeStock(*table)}, {"completed", SeeCompleted(*table)}};
  for (int i = 0; i < Spider::StackCount; ++i)
    piles[fmt::format("column{}", i)] = SeeColumn(table->GetStack(i));
  return piles;
}

}  // namespace patience::lab
