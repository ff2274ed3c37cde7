/*
 * Takes up, breaks off or turns down the coin offers and compares the player's coins before and
 * after. Most tests arrive as a player past the free spin, reach an offer through its button, then
 * let the ad run or close it; the coins are expected at the claim or after a whole video, not when
 * a prize is merely shown. The Retention tests use the same helpers, but their offer comes from a
 * local server, whose request log also shows whether the claim was sent.
 */
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "gameflow/flow_test.h"
#include "lab/spider_play.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_dialog.h"
#include "rewards/wheel/button_spin.h"
#include "rewards/wheel/lucky_spin_panel.h"
#include "services/server/vo_reward_mgr.h"
#include "support/https_server.h"
#include "tasks/prompts/open_prompt.h"

namespace patience {
namespace {

using testing::AnyOf;
using testing::UnorderedElementsAre;

constexpr const char* kAllAds = R"({"ads": "all"})";

class Offers : public FlowTest {
 protected:
  /// A player who has had the free spin.
  void ArriveAfterTheGuide(const std::string& flow = "modern", const std::string& host = "{}") {
    Arrive(flow, host, [] {
      Prefs().SetString("ADGUIDELIST", "3");
      Prefs().SetInt("IsShowedBoxToSpinAnimation", 1);
      Prefs().SetInt("SHOWRATEPANELCOUNT", 1);
    });
    // Taken after the arrival, so coins the player already has do not count as gained. Each
    // further call in a loop starts the count afresh.
    m_coinsAtFirst = Coins();
  }
  int Gained() const { return Coins() - m_coinsAtFirst; }

  static bool Offered(std::string_view button) { return lab::FindButton(button).has_value(); }
  void WaitForButton(std::string_view button, float seconds = 30) {
    WaitUntil([&] { return Offered(button); }, button, seconds);
  }
  void WaitForAd() {
    WaitUntil([] { return Shows("Placeholder video") || Shows("On a phone"); }, "an ad");
  }
  void WatchAd() {
    WaitForAd();
    // Sits the placeholder out without touching it; the tests count this as a whole video, while
    // BreakAdOff closes it early and earns nothing.
    Wait(3.5f);
  }
  void BreakAdOff() {
    WaitForAd();
    Tap("Close");
    Wait(0.5f);
  }
  void NewDeal() {
    Tap("NewGame");
    Tap("Play");
  }
  /// Whether the game's clock runs.
  bool IsGameRunning() {
    // Measuring takes two seconds of play, which also run off any timer the caller is watching.
    const auto before = Record().PlayedTime();
    Wait(2);
    return Record().PlayedTime() > before;
  }

  /// The figures on a screen, each with its place.
  static std::vector<std::pair<int, Vec2>> Figures(std::string_view screen) {
    std::vector<std::pair<int, Vec2>> figures;
    for (const auto& seen : lab::VisibleTexts()) {
      // Texts that do not parse as a number, such as button labels, drop out here, so on a wheel
      // only the prizes remain.
      const auto value = seen.screen == screen ? ParseInt(seen.text) : std::nullopt;
      if (value) figures.emplace_back(*value, lab::PointOf(seen.component->node()));
    }
    return figures;
  }
  /// Waits until the wheel stands, and reads the value under its pointer.
  int PrizeUnderThePointer(std::string_view screen) {
    // The Claim button is the sign that the wheel has stopped. The figure with the smallest y is
    // the one at the pointer, and its x must be within 2 of 320, so a wheel resting between two
    // segments fails. There must be at least one figure on the screen, as the minimum of an empty
    // range is undefined.
    WaitForText("Claim", screen);
    const auto [value, at] =
        std::ranges::min(Figures(screen), {}, [](const auto& figure) { return figure.second.y; });
    EXPECT_NEAR(at.x, 320, 2);
    return value;
  }

  int m_coinsAtFirst = 0;
};

TEST_F(Offers, TheFirstWheelComesAsABoxAndStopsForFree) {
  Arrive();
  // This test uses the plain Arrive, which leaves m_coinsAtFirst alone, so it keeps its own
  // starting figure.
  const int before = Coins();
  game().Tap(lab::SpiderPiles().at("stock").at);
  Tap("SpinOffer");
  WaitForButton("Stop");
  EXPECT_FALSE(Shows("#video#"));
  EXPECT_FALSE(IsGameRunning());
  // Kept to show that the free spin does not count towards the daily tasks.
  const std::string tasks = Prefs().GetString("DAILYTASKLIST");
  Tap("Stop");
  const int prize = PrizeUnderThePointer("InGameSpinDialog");
  EXPECT_THAT(prize, AnyOf(200, 175, 150, 125));
  EXPECT_EQ(Coins(), before);
  Tap("Claim");
  WaitUntilClosed("InGameSpinDialog");
  EXPECT_EQ(Coins(), before + prize);
  EXPECT_EQ(Prefs().GetInt("VideoLuckySpinClaimCount"), 1);
  EXPECT_EQ(Prefs().GetString("DAILYTASKLIST"), tasks);
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(Offers, SolitairesBoxTurnsIntoTheSpinButtonToo) {
  Arrive("classic", "{}", [] { Player().set_totalSolitaireWinCount(6); });
  Flow().StartGame(eGameDealType::Play, 0, 0, GameMgr::kAnyGameNumber, eGameType::Solitaire);
  const auto draw = [this] { game().Tap(lab::SolitairePiles().at("stock").at); };
  Wait(4);
  draw();
  // Accepts either form, since the box may already have become the button by the time it is looked
  // for.
  WaitUntil([] { return Scene::Find("RewardBox") || Offered("SpinOffer"); }, "the box");
  draw();
  Tap("SpinOffer");
  WaitForText("Tap to Stop", "InGameSpinDialog");
  EXPECT_FALSE(Shows("#video#"));
  EXPECT_TRUE(ButtonSpin::IsShowedBoxToSpinAnimation());
}

TEST_F(Offers, LaterWheelsNeedAWholeVideoAndTheirChancesGoRound) {
  ArriveAfterTheGuide();
  // Begins late in the round, where the prizes are 150, 125 or 110 instead of the first spin's 200
  // to 125. After this claim the count is back at 0 when the menu's wheel opens, so the round
  // starts over.
  Prefs().SetInt("VideoLuckySpinClaimCount", 3);
  lab::PlaySpider(game(), 1);
  WaitForButton("SpinOffer");
  EXPECT_FALSE(Offered("VideoOffer"));
  WaitForText("20", "BottomPanel");
  Tap("SpinOffer");
  Tap("Stop");
  BreakAdOff();
  // Leaves time for the wheel to start on its own; after a broken-off ad it must still ask for a
  // video.
  Wait(4);
  EXPECT_TRUE(Shows("#video# Tap to Stop"));
  Tap("Stop");
  const int prize = PrizeUnderThePointer("InGameSpinDialog");
  EXPECT_THAT(prize, AnyOf(150, 125, 110));
  EXPECT_FALSE(Offered("Close"));
  Tap("Claim");
  EXPECT_EQ(Gained(), prize);
  WaitUntilClosed("InGameSpinDialog");
  lab::ClosePrompts(game());

  Tap("NewGame");
  Tap("SpinOffer");  // the menu's own
  EXPECT_EQ(Prefs().GetInt("VideoLuckySpinClaimCount"), 0);
}

TEST_F(Offers, AWheelThatIsTurnedDownIsOfferedAgainLater) {
  // Five seconds between offers: nothing has come at 4.5 seconds, and one reminder has by 6.
  ArriveAfterTheGuide("modern", R"({"remote": {"SpinButtonRecurrenceInterval": 5}})");
  int reminders = 0;
  const Object listener;
  Halvo::Listen(Halvo::eUICommonMessage::ReactiveInGameSpin, &listener, [&] { ++reminders; });
  ButtonSpin::spinInGame()->Active();
  Tap("SpinOffer");
  Tap("Close");
  Wait(4.5f);
  EXPECT_EQ(reminders, 0);
  EXPECT_TRUE(Offered("VideoOffer"));
  Wait(1.5f);
  EXPECT_EQ(reminders, 1);
  EXPECT_EQ(Gained(), 0);

  // Destroys the menu's copy of the button to show that the in-game one does not depend on it.
  Scene::Find("BottomPanel")->FindDescendant("InMenu")->DestroyNow();
  EXPECT_NE(ButtonSpin::spinInGame(), nullptr) << "it outlives the menu's button";
}

TEST_F(Offers, TheMenuWheelPaysWhatItStopsOnUntilTheDaysCap) {
  ArriveAfterTheGuide("classic", kAllAds);
  // Two of the day's three spins are used, hence "(1/3)" for what is left. The claim uses up the
  // last, and the shop then drops its wheel.
  Player().set_todayLuckySpinCount(2);
  Tap("CoinShop");
  Tap("LuckySpin");
  WaitForText("(1/3)", "LuckySpinPanel");
  Tap("Spin");
  game().TakeSounds();
  Tap("Stop");
  EXPECT_THAT(game().TakeSounds(), testing::IsSupersetOf({"spin_loop", "spin_stop"}));
  EXPECT_FALSE(Offered("Close"));
  const int prize = PrizeUnderThePointer("LuckySpinPanel");
  // Here the stop itself is free and the ad comes between the prize and the claim.
  WatchAd();
  Tap("Claim");
  WaitUntilClosed("LuckySpinPanel");
  EXPECT_EQ(Gained(), prize);
  EXPECT_THAT(game().TakeSounds(), testing::Not(testing::Contains("spin_loop")));

  SetClock(DateTime::Now().AddSeconds(600));  // past the interstitial's cool-down
  Tap("CoinShop");
  WaitForButton("WatchVideo");
  EXPECT_FALSE(Offered("LuckySpin"));
  // Lowering the count is enough to bring the wheel back, so nothing but the count had closed it.
  Player().set_todayLuckySpinCount(2);
  EXPECT_TRUE(LuckySpinPanel::IsLuckySpinOn());
}

TEST_F(Offers, TheCoinShopPaysForAWholeVideoAndHasNoWheelInAGame) {
  ArriveAfterTheGuide("modern", kAllAds);
  Tap("NewGame");
  Tap("CoinShop");
  Tap("WatchVideo");
  BreakAdOff();
  EXPECT_EQ(Gained(), 0);
  EXPECT_FALSE(Offered("LuckySpin"));
  Tap("WatchVideo");
  WaitUntilClosed("CoinShopDialog");
  EXPECT_EQ(Gained(), 100);
  EXPECT_TRUE(Prefs().HasKey("WATCHCOINVIDEOTIME"));
}

TEST_F(Offers, TheVideoButtonCoolsDownAndPaysEvenWhenTheWheelPushesItAside) {
  ArriveAfterTheGuide();
  Tap("VideoOffer");
  BreakAdOff();
  // The last digit is left off because the clock keeps running: any time from 02:50 to 02:59 will
  // do. The cool-down is thus about three minutes, and the jump of 180 seconds below ends it.
  WaitForText("02:5", "BottomPanel");
  Tap("VideoOffer");
  Wait(5);
  EXPECT_EQ(Gained(), 0);

  SetClock(DateTime::Now().AddSeconds(180));
  WaitForText("+100", "BottomPanel");
  Tap("VideoOffer");
  // The spin button takes the video button's place while the ad is still playing; the 100 coins
  // must arrive all the same.
  ButtonSpin::spinInGame()->Active();
  WatchAd();
  EXPECT_EQ(Gained(), 100);
}

TEST_F(Offers, TheVideoButtonCountsItsCoolDownInWholeMinutesWhateverTheClockDoes) {
  // 3725 seconds are 62 minutes and 5 seconds, shown as minutes beyond 59 and not as an hour.
  // Turning the clock back five hours must not add to it; a countdown tied to the clock would then
  // show about 362 minutes.
  ArriveAfterTheGuide("modern", R"({"remote": {"ad_policy_cd_coins": "1:3725"}})");
  Tap("VideoOffer");
  BreakAdOff();
  WaitForText("62:0", "BottomPanel");
  SetClock(DateTime::Now().AddSeconds(-5 * 3600));
  Wait(2);
  EXPECT_TRUE(Shows("62:0", "BottomPanel"));
}

TEST_F(Offers, TheSpinButtonShowsItsTimeInWholeMinutesWithinItsTag) {
  // Below 60 seconds there are no minutes, and from then on minutes run past 59: 36000 gives
  // 600:00.0. The largest value stops at 999:59.9, and a negative one shows as zero.
  const struct {
    const char* seconds;
    std::string_view shown;
  } cases[] = {
      {"20", "20.0"},      {"59", "59.0"},        {"60", "01:00.0"},          {"3725", "62:05.0"},
      {"5999", "99:59.0"}, {"36000", "600:00.0"}, {"2147483647", "999:59.9"}, {"-5", "00.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    ArriveAfterTheGuide("modern",
                        fmt::format(R"({{"remote": {{"SpinButtonTimeToLive": {}}}}})", c.seconds));
    ButtonSpin::spinInGame()->Active();
    WaitForButton("SpinOffer");
    std::string shown;
    // The time is spread over several text components, so the active ones are joined in order
    // before comparing, and each must fit its own box.
    for (const auto* text : Scene::Find("SpinOffer")->GetAllInChildren<Text>()) {
      if (!text->node().IsActive() || text->text.empty()) continue;
      shown += text->text;
      EXPECT_FALSE(text->Overflows()) << text->text;
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(Offers, NoneIsMadeBeforeItsLevelOrWithoutAds) {
  // One win is below the level for the offers even with ads; twelve wins are enough, but there are
  // no ads.
  for (const auto& [wins, host] : {std::pair{1, kAllAds}, {12, R"({"ads": "none"})"}}) {
    Arrive("classic", host, [wins = wins] { Prefs().SetInt("TOTALWINCOUNT", wins); });
    Wait(4);
    for (const char* button : {"SpinOffer", "VideoOffer", "FlipOffer"}) {
      // Looks for the node itself, as a button that exists but cannot be tapped would also be
      // wrong here.
      EXPECT_EQ(Scene::Find(button), nullptr) << button << ", wins " << wins;
    }
  }
}

TEST_F(Offers, TheFlipCardsPayThePickedOneAndGetPoorerThroughTheDay) {
  ArriveAfterTheGuide("modern", kAllAds);
  const auto faceUpValues = [this] {
    Wait(2.5f);
    std::vector<int> values;
    for (const auto& figure : Figures("FlipCardDialog")) values.push_back(figure.first);
    return values;
  };
  Tap("FlipOffer");
  EXPECT_THAT(faceUpValues(), UnorderedElementsAre(25, 50, 75, 100, 125));
  // While the values lie open no card can be picked.
  EXPECT_FALSE(Offered("Card"));
  Tap("Close");
  Wait(1);
  // Closing without a pick leaves the day's count alone, but the offer is gone for this deal.
  EXPECT_EQ(Player().todayFlipCardCount(), 0);
  EXPECT_FALSE(Offered("FlipOffer"));

  // Two picks earlier in the day make the five values poorer: 250 in sum instead of 375.
  Player().set_todayFlipCardCount(2);
  NewDeal();
  Tap("FlipOffer");
  EXPECT_THAT(faceUpValues(), UnorderedElementsAre(25, 25, 25, 50, 75));
  Tap("Card");
  Wait(0.4f);
  const auto turnedUp = Figures("FlipCardDialog");
  // Just the picked card may show its value so soon after the tap; the check also guards the index
  // used below.
  ASSERT_EQ(turnedUp.size(), 1u);
  WatchAd();
  EXPECT_EQ(Gained(), 0);
  Tap("Claim");
  EXPECT_EQ(Gained(), turnedUp[0].first);

  SetClock(DateTime::Now().AddSeconds(600));  // past the interstitial's cool-down
  NewDeal();
  Wait(1);
  // The pick above was the day's third, so even a new deal brings no offer.
  EXPECT_FALSE(Offered("FlipOffer"));
}

TEST_F(Offers, TheFlyBoxComesEverySecondDealAndAVideoMultipliesIt) {
  ArriveAfterTheGuide();
  const auto boxComes = [this] { return game().WaitUntil([] { return Offered("FlyBox"); }, 22); };
  EXPECT_FALSE(boxComes());
  NewDeal();
  // On the second deal the box is still absent after 19 seconds and must come within the 22 that
  // follow.
  Wait(19);
  EXPECT_FALSE(Offered("FlyBox"));
  ASSERT_TRUE(boxComes());
  Tap("FlyBox");
  Tap("WatchVideo");
  BreakAdOff();
  Tap("Close", "FlyBoxRewardDialog");
  // Closing after a broken-off video still pays the plain 10 coins.
  EXPECT_EQ(Gained(), 10);

  // Two deals at once skip the third, which would have no box. The whole video raises the reward
  // to 150, so the sum becomes 10 + 150 = 160.
  NewDeal();
  NewDeal();
  ASSERT_TRUE(boxComes());
  Tap("FlyBox");
  Tap("WatchVideo");
  WaitForText("+150", "FlyBoxRewardDialog");
  EXPECT_EQ(Gained(), 10);
  Tap("Claim");
  EXPECT_EQ(Gained(), 160);
}

TEST_F(Offers, AMissedFlyBoxLeavesAfterOneRoundTripAndFleesAtTheGamesEnd) {
  ArriveAfterTheGuide("modern", R"({"remote": {"flyBoxAppearInterval": 4}})");
  const auto isFlying = [] { return Scene::Find("FlyBox") != nullptr; };
  NewDeal();
  WaitUntil(isFlying, "the box");
  const double start = Time::Now();
  WaitUntil([&] { return !isFlying(); }, "the box to leave");
  // The flight is 740 units each way at 130 a second, about 11.4 seconds there and back.
  EXPECT_NEAR(Time::Now() - start, 2 * 740 / 130., 0.1);

  WaitUntil(isFlying, "the next box", 4.1f);
  Flow().RestartGame(false);
  Wait(1);
  // A box still in flight would satisfy this wait at once, so it shows both that the old one has
  // fled and that no other follows.
  EXPECT_FALSE(game().WaitUntil(isFlying, 25));
}

class Retention : public Offers {
 protected:
  void ArriveTo(int kind, std::string_view bonuses) {
    // The answer has to be in place before the launch, which is when the game may fetch its
    // reward. The stored sign-in flag keeps that prompt from getting in the way.
    m_server.Answer("/user/info_data",
                    {.body = fmt::format(R"({{"item": {}, "bonus": {}}})", kind, bonuses)});
    Install("modern", m_server.HostFile());
    lab::StoreSeasonedPlayer();
    Prefs().SetInt("Task_DailySign_IsFinished", 1);
    Launch();
    m_coinsAtFirst = Coins();
  }
  /// Opens the screen, unless the launch has done so, and counts its reports that it is over.
  template <class Screen>
  void CountEnds(eUIClassName id) {
    OpenPrompt<Screen>(id, [this] { ++m_ends; });
  }
  int Claims() const {
    return std::ranges::count(m_server.Requests(), "/user/get_reward", &HttpsServer::Request::path);
  }

  HttpsServer m_server;
  int m_ends = 0;
};

TEST_F(Retention, TwoChestsPayTheirSumAtTheClaim) {
  ArriveTo(3, "[[1,100,1], [1,50,1]]");
  WaitForButton("Claim");
  CountEnds<RetainBonusChestDialog>(eUIClassName::RetainChestDialog);
  EXPECT_TRUE(Shows("#coin#+100") && Shows("#coin#+50"));
  EXPECT_EQ(Gained(), 0);
  Tap("Claim");
  EXPECT_EQ(Gained(), 150);
  WaitUntil([&] { return Claims() == 1; }, "the claim");
  EXPECT_EQ(m_ends, 1);
}

TEST_F(Retention, TheWheelHasASegmentForEachPrizeHoweverHeavy) {
  // In each triple the second figure is the prize and the third its weight. Weight 0 still gets a
  // segment but is not drawn, so only 60 or 70 can win. The two heavy weights add up to
  // 4000000000, more than a signed 32-bit integer holds.
  ArriveTo(1,
           "[[1,1,0], [1,2,0], [1,3,0], [1,4,0], [1,5,0], [1,60,2000000000], [1,70,2000000000]]");
  Tap("Spin");
  CountEnds<LuckySpinPanel>(eUIClassName::RetainLuckySpinDialog);
  EXPECT_EQ(Figures("RetainLuckySpinDialog").size(), 7u);
  Tap("Stop");
  const int prize = PrizeUnderThePointer("RetainLuckySpinDialog");
  EXPECT_THAT(prize, AnyOf(60, 70));
  Tap("Claim");
  EXPECT_EQ(Gained(), prize);
  WaitUntil([&] { return Claims() == 1; }, "the claim");
  WaitUntilClosed("RetainLuckySpinDialog");
  EXPECT_EQ(m_ends, 1);
}

TEST_F(Retention, AnUnusableRewardIsPassedOver) {
  const std::pair<int, const char*> cases[] = {{1, "[[1,10,1], [1,20,1]]"},
                                               {2, "[]"},
                                               {3, "[[1,100,1]]"},
                                               {2, "[[1,-100,1]]"},
                                               {3, "[[1,100,1], [1,-50,1]]"}};
  for (const auto& [kind, bonuses] : cases) {
    ArriveTo(kind, bonuses);
    Wait(2);
    // The reward as received counts as valid; it is the screen that finds it unusable, reports its
    // end once and stays closed.
    ASSERT_TRUE(VoRewardMgr::Instance()->reward().IsValid());
    kind == 1 ? CountEnds<LuckySpinPanel>(eUIClassName::RetainLuckySpinDialog)
              : CountEnds<RetainBonusChestDialog>(eUIClassName::RetainChestDialog);
    Wait(0.1f);
    // Sets the count back to 0 for the next case while reading it.
    EXPECT_EQ(std::exchange(m_ends, 0), 1) << kind;
    EXPECT_FALSE(IsOpen("RetainLuckySpinDialog") || IsOpen("RetainChestDialog")) << kind;
    EXPECT_EQ(Gained(), 0) << kind;
  }
  // The server outlives the loop, so this covers the claims of all five cases.
  EXPECT_EQ(Claims(), 0);
}

}  // namespace
}  // namespace patience
