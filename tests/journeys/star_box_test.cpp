/*
 * Checks the star box from the odds of its contents to the coins it pays, both when a win fills it
 * and when it is tapped at home. The tests put the star count in place before the game arrives,
 * note the coins, open the box and compare the gain with the amounts its slots show. The payment
 * is booked at the opening, so the animations and the claim that follow must not add to it.
 */
#include <numeric>

#include "gameflow/flow_test.h"
#include "lab/spider_play.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

class StarBox : public FlowTest {
 protected:
  void ArriveWithStars(const std::string& flow, int stars) {
    Arrive(flow, "{}", [stars] { Prefs().SetInt("STARCOUNT", stars); });
  }

  /// The coins that the open box's slots show.
  static std::vector<int> SlotCoins(std::string_view screen) {
    std::vector<int> coins;
    for (const auto& seen : lab::VisibleTexts()) {
      // A slot's text starts with a plus sign, which stoi accepts: "+12" becomes 12.
      if (seen.screen == screen && seen.text.starts_with('+')) coins.push_back(stoi(seen.text));
    }
    return coins;
  }

  // Two slots of 4 and 9 would pass with 13 paid: each is at least 3, their sum is what was paid,
  // and that lies from 10 to 19.
  static void ExpectABoxOf(const std::vector<int>& slots, size_t count, int paid) {
    EXPECT_THAT(slots, testing::AllOf(testing::SizeIs(count), testing::Each(testing::Ge(3))));
    EXPECT_EQ(std::accumulate(slots.begin(), slots.end(), 0), paid);
    EXPECT_THAT(paid, testing::AllOf(testing::Ge(10), testing::Le(19)));
  }
};

TEST_F(StarBox, ItemsGetRarerButARunOfMissesIsBounded) {
  Arrive();
  // With a chance q of a miss and an item forced after n misses, an item takes 1 + q + ... + q^n
  // boxes on average. For n of 1, 2 and 3 the shares agree with q of 0.5, 0.6 and 0.7: 1/1.5 is
  // 0.667, 1/1.96 is 0.510 and 1/2.533 is 0.395.
  const struct {
    int opened, longestRun;
    double share;  // of boxes with an item, counting those that end a run
  } cases[] = {{0, 0, 1},     {1, 0, 1},      {2, 1, 0.667}, {5, 1, 0.667},
               {6, 2, 0.510}, {10, 2, 0.510}, {11, 3, 0.395}};
  constexpr int kBoxes = 2000;
  for (const auto& c : cases) {
    Player().set_openStarBoxCount(c.opened);
    // Misses left over from the case before would shorten the first run of this one.
    Player().set_starBoxNoItemsTimes(0);
    int items = 0, run = 0, longestRun = 0;
    for (int box = 0; box < kBoxes; ++box) {
      const bool item = DataManager::S().GetStarBoxWillGetItem();
      items += item;
      run = item ? 0 : run + 1;
      longestRun = std::max(longestRun, run);
    }
    EXPECT_EQ(longestRun, c.longestRun) << c.opened;
    EXPECT_NEAR(double(items) / kBoxes, c.share, 0.03) << c.opened;
  }
}

TEST_F(StarBox, TheThirdStarOpensItAmidTheWinsRewards) {
  Arrive("modern", "{}", [] {
    Prefs().SetInt("STARCOUNT", 2);
    lab::StoreNearlyWonSpiderGame();
  });
  const int before = Coins();
  lab::WinSpider(game());
  TapOnTo("StarBoxRewardDialog");
  Wait(0.1f);
  EXPECT_EQ(Prefs().GetInt("STARCOUNT"), 0) << "paid before any animation";
  EXPECT_EQ(Prefs().GetInt("OPENSTARBOXCOUNT"), 1);
  EXPECT_TRUE(DataManager::S().GetBagHasNew());
  // Read straight after the opening, so the slots, the claim and the final balance can all be held
  // against it.
  const int paid = Prefs().GetInt("COIN") - before;

  // A claim this early must not close the dialog, whose slots are still read afterwards, nor pay a
  // second time.
  Tap("Claim", "StarBoxRewardDialog");  // before the lid is up
  Wait(0.3f);
  ExpectABoxOf(SlotCoins("StarBoxRewardDialog"), 2, paid);
  WaitUntilClosed("StarBoxRewardDialog");
  EXPECT_EQ(Coins(), before + paid);
  TapOnTo("ResultDialog");
  EXPECT_EQ(DataManager::S().Exp(), 140) << "the win goes on, once";
}

TEST_F(StarBox, AtHomeAWinsStarFliesInAndTheFullBoxOpensByATap) {
  ArriveWithStars("classic", 2);
  StartSpider();
  WinAs(1);
  TapOnTo("ResultRewardDialog");
  Tap("Close", "ResultRewardDialog");
  WaitFor("StarFlyToBoxDialog");
  // The win's star is not counted until it has flown: two while the dialog is up, three once it
  // has closed.
  EXPECT_EQ(Player().starCount(), 2);
  WaitUntilClosed("StarFlyToBoxDialog");
  lab::ClosePrompts(game());
  EXPECT_EQ(Player().starCount(), 3);

  const int before = Coins();
  Tap("StarBox");
  Wait(1.2f);
  EXPECT_FALSE(lab::FindButton("Close")) << "blocked until the rewards are shown";
  Wait(1);
  ExpectABoxOf(SlotCoins("StarBoxRewardPanel"), 2, Coins() - before);
  Tap("Claim");
  Wait(0.6f);
  EXPECT_TRUE(IsOpen("StarBoxClaimingDialog"));
  WaitForText(std::to_string(Coins()), "TopPanel");
  // Opening the box used up its three stars, and the next one asks for four.
  WaitForText("0/4", "TopPanel");

  // Released too often, the counted block would not hold for two takers.
  WaitUntilClosed("StarBoxClaimingDialog");
  // Two takes and one release leave one holder, so Play stays out of reach until the last release.
  // Had the count stood at -1 before, it would be zero here and Play would show.
  for (const bool take : {true, true, false}) UIMgr::current()->TriggerBlockPanel(take);
  EXPECT_FALSE(lab::FindButton("Play"));
  UIMgr::current()->TriggerBlockPanel(false);
  Tap("CoinShop");
  WaitFor("CoinShopDialog");
}

TEST_F(StarBox, WithNothingLockedItPaysThreeSlotsAndTheBackButtonClaimsToo) {
  ArriveWithStars("modern", 3);
  while (DataManager::S().GeneratorNewBagItemBonus()) continue;
  // The loop above has used up every new bag item, so the box has none to give and fills a third
  // slot with coins. That must not count as a miss either.
  const int before = Coins();
  Tap("NewGame");
  Tap("StarBox");
  Wait(2.2f);
  ExpectABoxOf(SlotCoins("StarBoxRewardPanel"), 3, Coins() - before);
  EXPECT_EQ(Player().starBoxNoItemsTimes(), 0);
  Tap("Close", "TopPanel");
  WaitForText(std::to_string(Coins()), "TopPanel");
  Tap("Play");
}

TEST_F(StarBox, OneThatIsNotFullNamesTheMissingStarsAndOffersAGame) {
  ArriveWithStars("classic", 2);
  Player().set_openStarBoxCount(2);
  Tap("StarBox");
  // Two stars with three missing make five, the price after two opened boxes.
  WaitForText("<b>3</b>", "StarNotEnoughDialog");
  Tap("Play", "StarNotEnoughDialog");
  WaitFor("SpiderGamePanel");
  EXPECT_FALSE(IsOpen("StarNotEnoughDialog"));
}

}  // namespace
}  // namespace patience
