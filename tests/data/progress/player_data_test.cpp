/*
 * Checks the player's progress against the raw preference keys beneath it. A test seeds keys or
 * calls setters, lets the managers read them through Load, and compares the getters with what the
 * keys then hold. A second Load within a test does the work of a restart, so it shows what was
 * really stored and not just remembered. The clock is set by hand, which lets days, months and
 * midnight pass without waiting.
 */
#include <nlohmann/json.hpp>

#include "data/progress/data_manager.h"
#include "data/storage/json_helper.h"
#include "data/storage/player_prefs_mgr.h"
#include "data/storage/player_storage_mgr.h"
#include "framework/event_system.h"
#include "services/analytics/ts_sta.h"
#include "shell/utils.h"
#include "support/hosted_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using Message = Halvo::eUICommonMessage;

class PlayerData : public HostedTest {
 protected:
  // Storage comes first, because the hub's level follows from the exp that storage holds. Tests
  // call this again after they change a key or the clock.
  void Load() {
    storage.InitData();
    hub.InitData();
  }

  PlayerStorageMgr& storage = PlayerStorageMgr::S();
  DataManager& hub = DataManager::S();
};

TEST_F(PlayerData, AFirstStartNotesItsDayOnce) {
  // A date that cannot be read counts as none, so this Load is still a first start.
  Prefs().SetString("FIRSTPLAYDATE", "garbage");
  Load();
  EXPECT_TRUE(storage.isFirstPlayDay());
  EXPECT_EQ(Prefs().GetInt("keyAnimSelect_0"), 1);
  EXPECT_EQ(std::tuple(hub.CoinNum(), hub.Exp(), hub.Level()), std::tuple(0, 0, 1));

  // Cleared by hand: if the second Load did the first-start work again, the key would be back at
  // 1.
  Prefs().SetInt("keyAnimSelect_0", 0);
  SetClock(DateTime(2025, 1, 15, 0, 1));
  Load();
  EXPECT_EQ(storage.daysAfterFirstPlayDate(), 3);
  EXPECT_EQ(Prefs().GetInt("keyAnimSelect_0"), 0);
}

TEST_F(PlayerData, SettersHaveTheirSideEffects) {
  Load();
  storage.set_guideStep(1);
  storage.set_totalWinCount(5);
  EXPECT_EQ(Prefs().GetInt("GUIDESTEP"), 101);
  // The sixth win moves the guide on to step 14 with no call to set_guideStep.
  storage.set_totalWinCount(6);
  EXPECT_EQ(storage.guideStep(), 14);

  std::vector<bool> grew;
  Halvo::Listen(Message::RefreshStarCount, &canvas,
                [&](int, const Halvo::Params& params) { grew.push_back(*params.Get<bool>(0)); });
  // The message carries whether the count grew: up to 3 gives true, from 3 down to 1 gives false.
  for (const int stars : {3, 1}) storage.set_starCount(stars);
  EXPECT_THAT(grew, ElementsAre(true, false));

  storage.set_totalSolitaireRandomWinCount(4);
  storage.set_totalSolitaireRandomCount(16);
  EXPECT_EQ(storage.totalSolitaireRandomWinCount(), 4);
  // Going from 16 down to 15 plays clears the four wins counted with them, while setting 16 above
  // left them alone.
  storage.set_totalSolitaireRandomCount(15);
  EXPECT_EQ(storage.totalSolitaireRandomWinCount(), 0);
}

TEST_F(PlayerData, ReportsThreeNewLowFrameRates) {
  Load();
  // Drops the calls that Load itself made, so that only those for frame rates are compared below.
  TakeCalls();
  // 38 is no new low after 35, and 20 is one but comes after three reports, so neither is sent.
  // The stored value still follows down to 20.
  for (const float fps : {45, 35, 38, 30, 25, 20}) storage.set_averageFps(fps);
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(onUserData({"fps":35.0}))", R"(onUserData({"fps":30.0}))",
                                       R"(onUserData({"fps":25.0}))"));
  EXPECT_EQ(Prefs().GetFloat("AVERAGEFPS"), 20);
}

TEST_F(PlayerData, MalformedStoredValuesGiveDefaults) {
  Prefs().SetString("SEQUENCECOUNT", "5,x");
  Prefs().SetInt("FORCEDWINANIMATION", 40);
  // The first record has six fields where seven are due, the second has seven but one is no
  // number. Neither may add a best score, and the second is written back as seven zeros.
  Prefs().SetString("SOLITAIREHISTORYSTATISTICSDATA_1", "0,1,1,5,5,5");
  Prefs().SetString("SOLITAIREHISTORYSTATISTICSDATA_3", "0,1,1,x,5,5,5");
  Load();
  EXPECT_EQ(storage.GetSpiderSequenceIndex(1), 2);
  EXPECT_EQ(storage.GetSpiderSequenceIndex(4), 0);
  storage.SetSpiderSequenceIndex(4, 1);
  // Writing entry 4 pads the missing third place with 0 and leaves the unreadable x as it was.
  EXPECT_EQ(Prefs().GetString("SEQUENCECOUNT"), "5,x,0,1");
  EXPECT_EQ(storage.forcedWinAnimation(), -1);
  EXPECT_EQ(hub.GetHistroyBestScore(), 0);
  EXPECT_EQ(Prefs().GetString("SOLITAIREHISTORYSTATISTICSDATA_3"), "0,0,0,0,0,0,0");
}

TEST_F(PlayerData, ARecordAnswersItsHighestImprovement) {
  using enum ConstData::eNewRecordType;
  GameStatisticsData record("key");
  // A lost game sets no best, however high its score: the 900 here does not stop the 500 below
  // from being a record.
  EXPECT_EQ(record.AddRecord(false, 900, 10, 10, true), None);
  EXPECT_EQ(record.AddRecord(true, 500, 100, 300, true), BestHistoryScore);
  EXPECT_EQ(record.AddRecord(true, 500, 100, 200, true), BestTodayTime);
  // This win betters both the moves (90 after 100) and the time (100 after 200); the answer names
  // the moves, which rank above the time. In the next call the score outranks the moves in the
  // same way.
  EXPECT_EQ(record.AddRecord(true, 400, 90, 100, true), BestTodayMove);
  EXPECT_EQ(record.AddRecord(true, 600, 80, 400, false), BestTodayScore);
  // Five games, four wins, best score 600, fewest moves 80 and shortest time 100. The last field
  // adds up the times of all five games, the lost one included: 10 + 300 + 200 + 100 + 400 = 1010.
  EXPECT_EQ(Prefs().GetString("key"), "1,5,4,600,80,100,1010");
  EXPECT_EQ(GameStatisticsData("key").shorestTime(), 100);
}

TEST_F(PlayerData, MidnightResetsTheDayAndKeepsTheHistory) {
  SetClock(DateTime(2025, 3, 9, 23, 59, 30));
  Load();
  int announced = 0;
  Halvo::Listen(Message::RefreshDailyProcess, &canvas, [&] { ++announced; });
  storage.set_todayWinCount(4);
  storage.set_todayLuckySpinCount(2);
  // Seeded after Load, so it is the change of day that must remove it.
  Prefs().SetString("DAILYTASKLIST", "2-3");
  hub.GetTodayGameStatisticsDataByKey("SPIDERLASTSTATISTICSDATA_4_3")
      ->SaveLastWinGameRecord(1, 2, 3);
  hub.GetHistroyGameStatisticsDataByKey("SPIDERHISTORYSTATISTICSDATA_1_-1")
      ->AddRecord(true, 7, 1, 1, true);

  // Midnight passes 30 seconds in, yet nothing is announced after 58 and one message has come
  // after 60. The new day is noticed by a check some time after midnight, not at its stroke.
  Wait(58);
  EXPECT_EQ(announced, 0);
  Wait(2);
  Pause();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Prefs().GetString("DAILYTASKDATE"), "2025-03-10");
  EXPECT_EQ(Prefs().GetInt("YESTERDAYWINCOUNT"), 4);
  EXPECT_EQ(storage.todayWinCount() + storage.todayLuckySpinCount(), 0);
  EXPECT_FALSE(Prefs().HasKey("DAILYTASKLIST") || Prefs().HasKey("SPIDERLASTSTATISTICSDATA_4_3"));
  EXPECT_EQ(hub.GetHistroyBestScore(), 7);
}

TEST_F(PlayerData, KeepsTheChallengesOfThisMonthAndTheLast) {
  // Stored entries begin with month and day but hold no year, so the year kept beside them decides
  // what they mean. On 2 January 2025 a list of 2024 keeps 12-31 and loses 1-1, which is a year
  // old. On 2 February a list of 2024 has nothing left, as last month was already in 2025.
  const struct {
    DateTime today;
    int year;
    const char* stored;
    const char* kept;
  } cases[] = {
      {{2025, 3, 9}, 2025, "1-5-0,2-28-0,3-9-1,3-10-1,3-x-1,odd", "2-28-0,3-9-1,odd"},
      {{2025, 1, 2}, 2024, "12-31-1,1-1-1,11-3-0", "12-31-1"},
      {{2025, 1, 2}, 2025, "12-31-1,1-1-1", "12-31-1,1-1-1"},
      {{2025, 1, 2}, 2023, "12-31-1", "deleted"},
      {{2025, 2, 2}, 2024, "1-1-1,2-1-1", "deleted"},
  };
  for (const auto& [today, year, stored, kept] : cases) {
    SetClock(today);
    Prefs().SetInt("LASTCHALLENGEYEAR", year);
    Prefs().SetString("DAILYCHALLENGELIST", stored);
    Load();
    // The default stands for a missing key, so a list with nothing left must be deleted, not
    // stored empty.
    EXPECT_EQ(Prefs().GetString("DAILYCHALLENGELIST", "deleted"), kept) << stored;
  }
}

TEST_F(PlayerData, LevelsFollowTheTableAndRiseOneAtATime) {
  Load();
  for (int level = 1; level < DataManager::kMaxLevel; ++level) {
    ASSERT_GT(hub.GetLevelExp(level + 1) - hub.GetLevelExp(level), 20) << level;
  }
  EXPECT_EQ(hub.GetLevelExp(9999) - hub.GetLevelExp(9998), 800);
  // One exp short of the second level's threshold is still level 1. The pair with 0 must stay
  // last, because AddExp below starts from it.
  for (const auto& [exp, level] :
       {std::pair{hub.GetLevelExp(2) - 1, 1}, {hub.GetLevelExp(2), 2}, {INT_MAX, 9999}, {0, 1}}) {
    storage.set_exp(exp);
    Load();
    EXPECT_EQ(hub.Level(), level);
  }
  hub.AddExp(5000);
  EXPECT_EQ(hub.Level(), 2);
}

TEST_F(PlayerData, ScorePercentInterpolatesInSinglePrecision) {
  Load();
  for (const auto& [score, percent] :
       {std::pair{-5, 0}, {150, 6}, {900, 63}, {1000, 69}, {8400, 98}, {20000, 99}}) {
    EXPECT_EQ(hub.GetScorePercent(score), percent) << score;
  }
}

TEST_F(PlayerData, APlayerWhoWinsTooOftenGetsARandomDeal) {
  TsSta::Start("app", "", "1.3.1.0", "", "");
  const std::tuple<int, int, bool> cases[] = {{4, 4, false}, {5, 0, true},  {7, 2, true},
                                              {7, 1, false}, {40, 9, true}, {40, 8, false}};
  for (const auto& [plays, wins, random] : cases) {
    // The plays are set before the wins, since setting the plays can clear the wins.
    storage.set_totalSolitaireRandomCount(plays);
    storage.set_totalSolitaireRandomWinCount(wins);
    EXPECT_EQ(hub.NextGameIsRandomDeal(), random) << plays << " " << wins;
  }
}

TEST_F(PlayerData, AForcedGuideShowsOnce) {
  constexpr auto kGuide = ConstData::eForceGuides::ResultDoubleAD;
  Load();
  EXPECT_FALSE(hub.NeedShowForceGuide(kGuide));
  storage.set_totalWinCount(2);
  EXPECT_TRUE(hub.NeedShowForceGuide(kGuide));
  hub.FinishForceGuide(kGuide);
  // Finishing twice must not list the guide twice: the key holds a single 2 at the end.
  hub.FinishForceGuide(kGuide);
  Load();
  EXPECT_FALSE(hub.NeedShowForceGuide(kGuide));
  EXPECT_EQ(Prefs().GetString("ADGUIDELIST"), "2");
}

TEST_F(PlayerData, ABackupRestoresItsKeysAndNoOthers) {
  // The list alternates key and type. The type x cannot be read, so a is dropped, while b stays
  // and the new keys join behind it.
  Prefs().SetString("PlayerPrefsMgrCachedKeys", "a,x,b,1,");
  PlayerPrefsMgr::SetString("SaveSpider", "game", true);
  PlayerPrefsMgr::SetFloat("speed", 2, true);
  Frame();
  EXPECT_EQ(Prefs().GetString("PlayerPrefsMgrCachedKeys"), "b,1,SaveSpider,2,speed,0,");
  const JsonData backup = JsonHelper::ToObject(PlayerPrefsMgr::Backup());

  Prefs().SetInt("COIN", 9);
  Prefs().SetInt("isSystemPushOpen", 1);
  PlayerPrefsMgr::DeleteKey("SaveSpider", true);
  // An array is no backup, so nothing is deleted. The real backup below removes COIN, which it
  // lacks, but spares isSystemPushOpen.
  PlayerPrefsMgr::Recover(JsonData::array());
  EXPECT_TRUE(Prefs().HasKey("COIN"));
  PlayerPrefsMgr::Recover(backup);
  EXPECT_FALSE(Prefs().HasKey("COIN"));
  EXPECT_EQ(PlayerPrefsMgr::GetString("SaveSpider"), "game");
  EXPECT_EQ(Prefs().GetFloat("speed"), 2);
  EXPECT_EQ(Prefs().GetInt("isSystemPushOpen"), 1);
  EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().size(), 3u);
}

TEST_F(PlayerData, DatesCompareWholeAndOutlastTheYear2038) {
  SetClock(DateTime(2040, 3, 15, 12));
  EXPECT_GT(Utils::GetSystemTimeTicks(), INT_MAX);
  const auto isPast = [](DateTime date) { return Utils::IsPastDays(date - DateTime()); };
  EXPECT_TRUE(isPast({2040, 3, 14, 23}));
  // Eleven hours before the clock's noon but on the same day, so not past; 23:00 the evening
  // before is. The next two dates have a smaller day or month number than today and would fail if
  // parts were compared singly.
  EXPECT_FALSE(isPast({2040, 3, 15, 1}));
  EXPECT_FALSE(isPast({2040, 4, 1}));
  EXPECT_FALSE(isPast({2041, 1, 1}));
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(Utils::ConvertFromUnixTimestamp(1e9 + .5)), 1e9);
  EXPECT_EQ(Utils::DayDiff({2026, 3, 2, 6}, {2026, 3, 1}), -1);
  EXPECT_EQ(DataManager::GetHourSecString(3725), "01:02:05");
}

}  // namespace
}  // namespace patience
