/*
 * Follows a collection from the shop to the table: card grades, backgrounds, card backs and win
 * animations are bought, chosen in the bag, and then looked for on the cards or in the next win.
 * Tests write the starting state into the preferences, launch, tap through the screens, and check
 * both the stored keys and the sprites in use. The state has to be written after installing and
 * before launching. Many of the journeys run in both flows, whose way to the shop and to the table
 * differs.
 */
#include "data/progress/data_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "gameflow/game_mgr.h"
#include "lab/gallery/exhibits.h"
#include "lab/spider_play.h"
#include "rewards/shop/bag/bag_page_card_face_cell.h"
#include "rewards/shop/shop_item.h"
#include "rewards/win_animations/win_show.h"
#include "support/game_test.h"

namespace patience {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view kReveal = "CardFaceNewCardCommingDialog";

/// How many graphics of that kind on active nodes have the sprite.
template <class Drawer>
int Wearing(std::string_view sprite) {
  // Inactive nodes keep their sprites, so without this check hidden graphics would be counted too.
  return std::ranges::count_if(Scene::Root().GetAllInChildren<Drawer>(), [&](const Drawer* drawer) {
    return drawer->node().IsActive() && drawer->sprite.Name() == sprite;
  });
}

/// The sprites of a grade that the cards on the table have, face up or not.
std::set<std::string> TableSpritesOfGrade(int grade) {
  // The closing slash keeps grade 2 from matching the folder of grade 21. What is left after the
  // folder is the bare name: faces/2/front gives front.
  const std::string folder = fmt::format("faces/{}/", grade);
  std::set<std::string> names;
  for (const auto* renderer : Scene::Root().GetAllInChildren<SpriteRenderer>()) {
    const std::string& name = renderer->sprite.Name();
    if (name.starts_with(folder)) names.insert(name.substr(folder.size()));
  }
  return names;
}

class CollectionTest : public GameTest {
 protected:
  // CollectionJourney runs this first and then prepares again with its own flow, which replaces
  // this installation.
  CollectionTest() { Prepare("modern"); }

  void Prepare(const std::string& flow) {
    m_classic = flow == "classic";
    Install(flow);
    lab::StoreSeasonedPlayer();
    // Marks the guide as finished, so that its steps do not get in the way of the taps.
    Prefs().SetInt("GUIDESTEP", static_cast<int>(ConstData::eGuideStep::End));
  }
  void LaunchWith(int coins) {
    Prefs().SetInt("COIN", coins);
    lab::LaunchQuietly(game());
  }
  void OpenShop() { Tap(m_classic ? "Shop" : "BagShop"); }
  /// The older flow starts at home.
  void GoToTable() {
    // Only the older flow has to find its way from home, and only when no game is open yet. In
    // either flow the wait lets the table settle.
    if (m_classic && !GameMgr::S().IsInGame()) {
      TapAndWait("Play");
      TapAndWait("Spider");
      if (IsOpen("StartDialog")) Tap("Play", "StartDialog");
    }
    Wait(4);
  }
  void TapAndWait(std::string_view button, std::string_view screen = {}) {
    Tap(button, screen);
    Wait(0.5f);
  }
  // The reveal takes two skips. It must have closed before the next purchase, since this is called
  // twice in a row.
  void BuyAndSkip() {
    Tap("Buy");
    Tap("Skip");
    Tap("Skip");
    WaitUntilClosed(kReveal);
  }
  /// Gives the first `count` cards the grade, and the others the one before.
  static void StoreGrades(int grade, int count) {
    // With grade 2 and count 51, cards 1 to 51 get grade 2 and card 52 gets grade 1, one purchase
    // short of a full grade.
    for (int id = 1; id <= 52; ++id) {
      Prefs().SetInt(fmt::format("keyCardGrade_{}", id), id <= count ? grade : grade - 1);
    }
  }
  // A key that was never written reads as -1.
  static int Stored(std::string_view key) { return Prefs().GetInt(key, -1); }

 private:
  bool m_classic = false;
};

class CollectionJourney : public CollectionTest, public testing::WithParamInterface<const char*> {
 protected:
  CollectionJourney() { Prepare(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(BothFlows, CollectionJourney, testing::Values("modern", "classic"));

TEST_P(CollectionJourney, FirstCardIsBoughtRevealedAndWornByTheSpadeKings) {
  // Exactly the price of the first card, which leaves a balance of zero.
  LaunchWith(20);
  OpenShop();
  Wait(1);
  EXPECT_TRUE(Shows("0/52"));
  EXPECT_FALSE(lab::FindButton("NextGrade"));
  // Discards the sounds of launching and opening the shop, so the list below holds only those of
  // the purchase.
  game().TakeSounds();
  Tap("Buy");
  Wait(4.5f);
  EXPECT_TRUE(IsOpen(kReveal));
  WaitUntilClosed(kReveal);
  EXPECT_THAT(game().TakeSounds(),
              ElementsAre("reduce_coin", "get_card_face", "use_magic_wand", "knock_seal"));
  EXPECT_EQ(Stored("keyCardGrade_13"), 2);
  EXPECT_EQ(Stored("COIN"), 0);
  EXPECT_TRUE(Shows("1/52"));
  EXPECT_EQ(lab::FindButton("Buy")->text, "50");

  TapAndWait("Close");
  GoToTable();
  // The kings of spades share these four sprites, and the set lists each once, in alphabetical
  // order. The patterns accept both the normal and the large print.
  EXPECT_THAT(TableSpritesOfGrade(2),
              ElementsAre("court_black_13", "front", testing::MatchesRegex("pip_(large_)?1"),
                          testing::MatchesRegex("rank_(large_)?13")));
}

TEST_P(CollectionJourney, TooFewCoinsBuyNothing) {
  // One coin below the price of the first animation, which is the cheaper of the two offers.
  LaunchWith(9);
  OpenShop();
  for (const char* tab : {"CardFaces", "WinAnimations"}) {
    Tap(tab);
    TapAndWait("Buy");
    ASSERT_TRUE(IsOpen("CoinShopDialog"));
    TapAndWait("Close", "CoinShopDialog");
  }
  EXPECT_EQ(Stored("COIN"), 9);
  // The keys must be absent altogether: a refused purchase writes nothing.
  EXPECT_FALSE(Prefs().HasKey("keyCardGrade_13"));
  EXPECT_FALSE(Prefs().HasKey("keyAnimOpen_1"));
}

TEST_P(CollectionJourney, ChosenBackgroundAndBackShowAtOnceAndAfterARelaunch) {
  // The stored states, as these tests show them: 3 is owned and new, 1 is owned, and 2 is in use.
  Prefs().SetInt("ShopItem_Background_1", 3);
  Prefs().SetInt("ShopItem_CardBack_2", 1);
  LaunchWith(0);
  GoToTable();
  Tap("Bag");
  Tap("Background2");  // locked
  // Tapping a locked item leaves the choice as it was, so not even the background in use has been
  // written.
  EXPECT_EQ(Stored("ShopItem_Background_0"), -1);
  Tap("Background1");
  Tap("CardBacks");
  Tap("CardBack2");
  Tap("CardFaces");
  Wait(0.5f);
  // A grade not yet owned lies on the felt of the other locked slots.
  int locked = 0;
  for (const auto* cell : Scene::Root().GetAllInChildren<BagPageCardFaceCell>()) {
    if (!cell->node().IsActive() || cell->shopItem->IsAcquired()) continue;
    ++locked;
    EXPECT_EQ(cell->node().Child(0).Require<Image>().color, theme::kFeltDark);
  }
  EXPECT_GT(locked, 0);
  TapAndWait("Close");
  EXPECT_FALSE(DataManager::S().GetBagHasNew());
  // The first round checks the table as it is after the bag closes, the second what a new launch
  // restores from storage.
  for (const bool relaunched : {false, true}) {
    if (relaunched) {
      lab::LaunchQuietly(game());
      GoToTable();
    }
    EXPECT_GT(Wearing<Image>("backgrounds/1"), 0);
    // Spider deals 54 cards and turns up ten, so 44 backs lie in the columns alone.
    EXPECT_GT(Wearing<SpriteRenderer>("backs/2"), 40);
    EXPECT_EQ(Wearing<SpriteRenderer>("backs/0"), 0);
  }
}

TEST_P(CollectionJourney, BoughtAnimationPlaysAtTheNextWin) {
  LaunchWith(55);
  OpenShop();
  Tap("WinAnimations");
  TapAndWait("Buy");
  // The first animation costs 10, and the next one is offered for 50.
  EXPECT_EQ(Stored("COIN"), 45);
  EXPECT_EQ(lab::FindButton("Buy")->text, "50");
  EXPECT_FALSE(Shows("New", "ShopPanel") || Shows("New", "InGameShopDialog"));
  TapAndWait("Close");
  GoToTable();

  lab::WinSpider(game());
  WaitUntil(Scene::FindComponent<WinShow>, "the animation");
  // The first animation bought is number 1, which is also its place in the list of acts.
  EXPECT_EQ(&Scene::FindComponent<WinShow>()->act(), &choreography::Acts()[1]);
  WaitUntil([] { return !Scene::FindComponent<WinShow>(); }, "the animation's end", 5);
  // The forced choice holds for one win and is gone once the animation has played.
  EXPECT_EQ(Stored("FORCEDWINANIMATION"), -1);
}

TEST_F(CollectionTest, QuittingDuringTheRevealKeepsTheWholePurchase) {
  LaunchWith(30);
  Prefs().SetInt("ShopItem_CardFace_1", 0);
  OpenShop();
  Tap("Buy");
  ASSERT_TRUE(IsOpen(kReveal));
  // The reveal is still open here, so the coins, the card's grade and the state of the grade must
  // have been stored when the purchase was made, not when the reveal ends.
  game().Quit();
  EXPECT_EQ(Stored("keyCardGrade_13"), 2);
  EXPECT_EQ(Stored("COIN"), 10);
  EXPECT_EQ(Stored("ShopItem_CardFace_1"), 2);
}

TEST_F(CollectionTest, LastCardOfAGradeMovesOnAndTheNextGradesFirstIsPutInUse) {
  StoreGrades(2, 51);
  // Pays for both purchases exactly: 500 for the last card of grade 2 and 50 for the first of
  // grade 3.
  LaunchWith(550);
  OpenShop();
  BuyAndSkip();
  EXPECT_THAT(game().TakeSounds(), Not(Contains("use_magic_wand")));
  EXPECT_EQ(lab::FindButton("Buy")->text, "50");
  EXPECT_EQ(Stored("ShopItem_CardFace_1"), 2);
  BuyAndSkip();
  EXPECT_EQ(Stored("COIN"), 0);
  // Slot 1 stands for grade 2 and slot 2 for grade 3. The new grade takes over the state in use,
  // and the old one falls back to owned.
  EXPECT_EQ(Stored("ShopItem_CardFace_1"), 1);
  EXPECT_EQ(Stored("ShopItem_CardFace_2"), 2);

  // The bag drops the grade in use, and takes another.
  Tap("Bag", "InGameShopDialog");
  TapAndWait("CardFace2");
  EXPECT_THAT(TableSpritesOfGrade(3), testing::IsEmpty());
  // With no grade in use the cards return to grade 1, the basic one.
  EXPECT_EQ(DataManager::S().GetCurrentCardGroupGrade(), 1);
  TapAndWait("CardFace1");
  EXPECT_EQ(DataManager::S().GetCurrentCardGroupGrade(), 2);
}

TEST_F(CollectionTest, GameStandsStillUntilTheShopUnderTheBagHasClosedToo) {
  LaunchWith(0);
  TapAndWait("Stock");
  Wait(2);
  OpenShop();
  TapAndWait("Bag", "InGameShopDialog");
  const auto seconds = [] { return GameMgr::S().GetGameData()->PlayedTime(); };
  const auto before = seconds();
  Tap("Close", "InGameBagDialog");
  Wait(5);
  // Closing the bag reveals the shop, which must keep the game halted by itself. The comparison is
  // exact because no time at all may be added.
  EXPECT_EQ(seconds(), before);
  Tap("Close", "InGameShopDialog");
  Wait(5);
  EXPECT_GT(seconds(), before);
}

TEST_F(CollectionTest, SupremeShopSellsNothingAndItsStripDoesNotDrift) {
  StoreGrades(21, 52);
  LaunchWith(5000);
  OpenShop();
  Wait(1);
  EXPECT_TRUE(Shows("All cards are supreme grade!"));
  EXPECT_FALSE(lab::FindButton("Buy"));

  // Repeated presses must still leave the strip on a whole step: 14 steps of 180 put it at -2520.
  // A slide that started from a half-finished one would miss that.
  for (int i = 0; i < 5; ++i) game().TapButton("PreviousGrade");
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Scene::Find("Grades")->LocalPosition().x, -14 * 180);
  EXPECT_FALSE(Shows("All cards are supreme grade!"));
}

TEST_F(CollectionTest, WinPoolNeverEmptiesAndTheBagSellsNothing) {
  Prefs().SetInt("ShopItem_WinAnimation_1", 1);
  Prefs().SetInt("FORCEDWINANIMATION", 1);
  LaunchWith(5000);
  Tap("Bag");
  Tap("WinAnimations");
  EXPECT_FALSE(lab::FindButton("Buy") || lab::FindButton("BuyWinAnimation"));
  // A tap in the bag adds an animation to the pool or takes it out. After the last tap number 0 is
  // out and number 1 is still in, so a win has something to play.
  Tap("WinAnimation0");
  EXPECT_EQ(Stored("keyAnimSelect_0"), 1);
  Tap("WinAnimation1");
  // Tapping the forced animation ends its privilege and leaves it in the pool.
  EXPECT_EQ(Stored("FORCEDWINANIMATION"), -1);
  Tap("WinAnimation0");
  EXPECT_EQ(Stored("keyAnimSelect_0"), 0);
  EXPECT_EQ(Stored("keyAnimSelect_1"), 1);
}

TEST_F(CollectionTest, RecycledCellChoosesTheItemThatItShows) {
  Prefs().SetInt("ShopItem_Background_52", 1);
  LaunchWith(0);
  TapAndWait("Bag");
  // Scrolls far enough for the cells of the first rows to be used again for the last. A cell that
  // kept its old item would choose a background from the top of the list.
  game().Wheel({320, 600}, -100);
  Tap("Background52");
  EXPECT_EQ(Stored("ShopItem_Background_52"), 2);
  EXPECT_EQ(Stored("ShopItem_Background_0"), 1);
}

TEST_F(CollectionTest, TheBagsTestButtonGivesTwoItemsOnlyWhenSwitchedOn) {
  LaunchWith(0);
  TapAndWait("Bag");
  EXPECT_FALSE(lab::FindButton("Test"));
  TapAndWait("Close");

  // Switches come from the host file, so the game is installed again, and the player has to be
  // stored again as well.
  Install("modern", R"({"switches": ["CheatBag"]})");
  lab::StoreSeasonedPlayer();
  LaunchWith(0);
  TapAndWait("Bag");
  Tap("Test");
  auto& data = DataManager::S();
  // The two items may be of either kind, so new backgrounds and new card backs are counted
  // together.
  const int given = std::ranges::count(data.GetAllShopBackgrounds(),
                                       ShopItem::ItemStatus::NewAvailable, &ShopItem::status) +
                    std::ranges::count(data.GetAllShopCardBacks(),
                                       ShopItem::ItemStatus::NewAvailable, &ShopItem::status);
  EXPECT_EQ(given, 2);
  EXPECT_EQ(Stored("ShopItem_Background_1"), 3) << "the first item given";
}

TEST_F(CollectionTest, LargePrintChosenInTheBagRedrawsTheTableAtOnce) {
  const auto largeRanks = [] {
    return std::ranges::count_if(Scene::Root().GetAllInChildren<SpriteRenderer>(), [](auto* card) {
      return card->node().IsActive() &&
             card->sprite.Name().find("rank_large_") != std::string::npos;
    });
  };
  Prepare("classic");
  LaunchWith(0);
  GoToTable();
  // Shows that the normal print is in use at first, so the large ranks found below come from the
  // tap.
  ASSERT_EQ(largeRanks(), 0);
  TapAndWait("Bag");
  Tap("CardFaces");
  Tap("LargePrint");
  EXPECT_EQ(Prefs().GetInt("USELARGERTEXTCARD"), 1);
  // Checked while the bag is still open: the cards change without a new deal or launch.
  EXPECT_GT(largeRanks(), 0);
}

}  // namespace
}  // namespace patience
