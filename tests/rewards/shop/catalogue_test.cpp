/*
 * Checks the stock of backgrounds, card backs, win animations and card grades: what a new player
 * owns, how stored values are read, and how new items are given out and priced. The tests need no
 * running game; they write stored values, ask the data manager and compare its answers. Items and
 * grades are given out in a fixed order, so several tests run a loop to the very end and also
 * check the answer when nothing is left.
 */
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/event_system.h"
#include "rewards/shop/shop_item.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using enum ShopItem::ItemStatus;
using Suit = ConstData::eCardSuit;

class CatalogueTest : public EngineTest {
 protected:
  static DataManager& data() { return DataManager::S(); }
  // Coins can only be added, so the difference is passed on: from 30 coins, a wish for 10 adds
  // -20.
  static void SetCoins(int coins) { data().AddCoinWithoutUIRefresh(coins - data().CoinNum()); }
};

TEST_F(CatalogueTest, NewPlayerOwnsTheFirstOfEachKind) {
  EXPECT_EQ(data().GetSelectedShopBackground().Name(), "backgrounds/0");
  EXPECT_EQ(data().GetSelectedShopCardBack()->itemResourceSprite.Name(), "backs/0");
  EXPECT_EQ(data().GetAllLockedShopBackgrounds().size(), 52u);
  EXPECT_EQ(data().GetAllLockedShopCardBacks().size(), 48u);
  EXPECT_EQ(data().GetSelectedShopWinAnimations()->size(), 1u);
  EXPECT_EQ(data().GetSelectedShopCardFace(), nullptr);
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(Prefs().GetInt("ShopItem_CardFace_20", -1), 0);
  EXPECT_FALSE(Prefs().HasKey("ShopItem_CardFace_0"));

  // With its only selected animation set back to normal, the selection is no value at all and not
  // an empty list.
  data().GetAllShopWinAnimations()[0]->set_status(Normal);
  EXPECT_EQ(data().GetSelectedShopWinAnimations(), std::nullopt);
}

TEST_F(CatalogueTest, DamagedStoreIsReadSafely) {
  Prefs().SetInt("ShopItem_CardBack_0", 1);
  // Two card backs claim to be selected. The lower index keeps the selection and the other is
  // written back as 1, so that one stays chosen. The unknown status 77 is read as locked.
  Prefs().SetInt("ShopItem_CardBack_3", 2);
  Prefs().SetInt("ShopItem_CardBack_7", 2);
  Prefs().SetInt("ShopItem_CardBack_9", 77);
  Prefs().SetInt("keyCardGrade_1", 500);
  Prefs().SetInt("keyCardGrade_2", -4);
  EXPECT_EQ(data().GetSelectedShopCardBack()->index, 3);
  EXPECT_EQ(Prefs().GetInt("ShopItem_CardBack_7"), 1);
  EXPECT_EQ(data().GetAllShopCardBacks()[9]->status(), Locked);
  // Grades are held within 1 to 21, so 500 becomes 21 and -4 becomes 1.
  EXPECT_EQ(data().GetCardMaxGrade(1, Suit::Spade), 21);
  EXPECT_EQ(data().GetCardMaxGrade(2, Suit::Spade), 1);
}

TEST_F(CatalogueTest, ChestsGiveABackgroundFirstAndThenEverythingInOrder) {
  int announced = 0;
  Halvo::Listen(Halvo::eUICommonMessage::RefreshBagNew, &canvas, [&] { ++announced; });
  for (int i = 0; i < 8; ++i) {  // whichever kind is drawn
    // The flag is set again before each draw, since it is what makes the draw a background.
    // Without it a card back could come up and break the count.
    PlayerStorageMgr::S().set_firstGeneratorBagItem(true);
    EXPECT_EQ(data().GeneratorNewBagItemBonus()->Name(), fmt::format("Background{}", i + 1));
  }
  EXPECT_TRUE(data().GetBagHasNew());
  EXPECT_FALSE(data().GetShopCardBacksHasNew());

  // Holds the last index given out for each kind, backgrounds first. The eight from above are
  // counted in, so the next background must be number 9 and the next card back number 1.
  int last[] = {8, 0};
  while (ShopItem* item = data().GeneratorNewBagItemBonus()) {
    ASSERT_EQ(item->index, ++last[static_cast<int>(item->itemType)]);
    EXPECT_EQ(item->status(), NewAvailable);
  }
  EXPECT_THAT(last, testing::ElementsAre(52, 48));
  // One announcement for each item: 52 backgrounds and 48 card backs.
  EXPECT_EQ(announced, 100);
}

TEST_F(CatalogueTest, WinAnimationsAreNewWhileAffordableAndPricedInOrder) {
  ShopItem& second = *data().GetAllShopWinAnimations()[1];
  SetCoins(10);
  EXPECT_EQ(second.status(), NewAvailable);
  EXPECT_TRUE(data().GetShopHasNew());
  // The mark follows the purse in both directions: one coin below the price of 10 locks the
  // animation again.
  SetCoins(9);
  EXPECT_EQ(second.status(), Locked);
  EXPECT_FALSE(data().GetShopHasNew());

  EXPECT_EQ(data().GetBuyWinCardAnimationNeedCoin(39), 4300);
  EXPECT_EQ(data().GetBuyWinCardAnimationNeedCoin(40), 4000);
  for (int index = 1; index < 40; ++index) {
    // An index of -1 asks for the price of the next animation that is not yet open. Opening them
    // one by one must walk through the price table, and after the last the answer is -1.
    EXPECT_EQ(data().GetBuyWinCardAnimationNeedCoin(-1), data().WIN_CARD_ANIMATION_COST[index]);
    Prefs().SetInt(fmt::format("keyAnimOpen_{}", index), 1);
  }
  EXPECT_EQ(data().GetBuyWinCardAnimationNeedCoin(-1), -1);
}

TEST_F(CatalogueTest, GradesFillSuitBySuitAtRisingPricesUntilAllAreSupreme) {
  // Each key is the number of cards already raised from which its price holds. With 4 raised to
  // the second grade, the last key not above 4 is 3, so the next card costs 200; from 5 on it
  // costs 300.
  const std::map<int, int> secondGrade{{0, 20}, {1, 50}, {2, 100}, {3, 200}, {5, 300}, {8, 500}};
  const std::map<int, int> higherGrades{{0, 50},  {1, 100},  {2, 200},   {3, 300},  {5, 500},
                                        {8, 700}, {12, 900}, {17, 1100}, {27, 1300}};
  std::set<int> firstCards;
  for (int grade = 2; grade <= 21; ++grade) {
    const auto& prices = grade == 2 ? secondGrade : higherGrades;
    for (int raised = 0; raised < 52; ++raised) {
      ASSERT_EQ(data().GetUnlockingCardGroupGrade(), grade);
      ASSERT_EQ(data().GetBuyCardFrontNeedCoin(), std::prev(prices.upper_bound(raised))->second);
      const int cardId = data().UpgradeARandomCard();
      // Card numbers start at 1 and each suit takes 13 of them. Cards 1 to 13 must all be raised
      // before any of 14 to 26, though the order within a suit is left to chance.
      ASSERT_EQ((cardId - 1) / 13, raised / 13);
      ASSERT_EQ(data().GetCardsOfMaxCardGroupGrade(), raised + 1);
      if (raised == 0) firstCards.insert(cardId);
      // Only the very first card of all is fixed, at number 13. The first cards of the later
      // grades have to vary, which the set checks after the loop.
      ASSERT_TRUE(grade > 2 || raised > 0 || cardId == 13);
    }
  }
  EXPECT_GT(firstCards.size(), 3u);
  EXPECT_EQ(data().GetBuyCardFrontNeedCoin(), 0);
  EXPECT_EQ(data().UpgradeARandomCard(), 0);
}

TEST_F(CatalogueTest, CardWearsTheSelectedGradeOrTheFirst) {
  // Number 18 is the five of hearts, 13 spades and 5. Its highest grade is 3, so choosing grade 5
  // draws it in grade 1 and not in 3, while the lower choices are drawn as chosen. The five of
  // spades was never raised and stays at 1.
  Prefs().SetInt("keyCardGrade_18", 3);
  for (const auto& [selected, drawn] : {std::pair{5, 1}, {3, 3}, {2, 2}, {1, 1}}) {
    data().SelectCardGroupGrade(selected);
    EXPECT_EQ(data().GetCardCurrentGrade(5, Suit::Heart), drawn);
    EXPECT_EQ(data().GetCardCurrentGrade(5, Suit::Spade), 1);
  }
}

}  // namespace
}  // namespace patience
