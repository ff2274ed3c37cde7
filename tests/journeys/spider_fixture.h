#pragma once

#include "gameflow/game_mgr.h"
#include "lab/gallery/exhibits.h"
#include "lab/spider_play.h"
#include "spider/rules/notation.h"
#include "spider/spider_table.h"
#include "support/game_test.h"

namespace patience::Spider {

/// A player of the newer flow at the Spider table.
class SpiderTest : public GameTest {
 protected:
  void LaunchToTable() {
    lab::LaunchQuietly(game());
    Settle();
  }
  /// Resumes a position, whose cards number a multiple of 13 and fit in two decks of its suits.
  void Resume(std::string_view columns, std::vector<Column> stock = {}, int score = 500) {
    lab::StoreSpiderGame({Tableau(columns), std::move(stock)}, score);
    LaunchToTable();
  }
  void Settle() { lab::WaitForSpider(game()); }

  void TapCard(int column, int position) { game().Tap(At(column, position)); }
  void DragRun(Place from, int to) { lab::PlaySpiderStep(game(), {Step::Kind::Move, {from, to}}); }
  void TapStock() { game().Tap(lab::SpiderPiles().at("stock").at); }

  static Vec2 At(int column, int position) { return lab::SpiderCardPoint({column, position}); }
  static SpiderTable& table() { return lab::OpenSpiderTable(); }
  static GameData& record() { return *GameMgr::S().GetGameData(); }
  static Column ColumnOf(int index) { return table().GetStack(index).Faces(); }
  static std::string Saved() { return Prefs().GetString("SaveSpider"); }

  /// Every card of the columns is shown, at its resting place, and drawn in its order.
  static void ExpectTidy() {
    for (int i = 0; i < StackCount; ++i) {
      const CardStack& stack = table().GetStack(i);
      for (int position = 0; position < stack.Count(); ++position) {
        const SpiderCard& card = stack.GetCard(position);
        SCOPED_TRACE(testing::Message() << "column " << i << ", card " << position);
        EXPECT_TRUE(card.node().IsActive());
        EXPECT_EQ(card.node().Parent(), &stack.Anchor());
        const float y = card.node().LocalPosition().y;
        EXPECT_THAT(y, testing::AnyOf(
                           testing::FloatNear(stack.GetCardLocalPosition(position, false).y, 0.1f),
                           testing::FloatNear(
                               stack.GetCardLocalPosition(position, stack.fixedHeight).y, 0.1f)));
        EXPECT_NEAR(card.node().LocalPosition().x, 0, 0.1f);
        EXPECT_EQ(card.FaceSortingOrder(), 3 * position);
      }
    }
  }
};

}  // namespace patience::Spider
