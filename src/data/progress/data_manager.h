#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/const_data.h"
#include "data/progress/game_statistics_data.h"
#include "framework/singleton.h"
#include "spider/rules/deal/guide_data.h"

namespace patience {

class DailyTaskData;
class ShopItem;
class ShopItemCardFace;
class Sprite;

/// The player's progress: coins, experience and level, statistics, the turn of the day, and the
/// records of the reward features. Each feature has a section here and a source file of its own.
class DataManager : public Halvo::TMonoSingleton<DataManager> {
 public:
  static constexpr std::string_view kAbsolutePath = "[Game]/DataMgr";
  static constexpr int ONE_GAME_EXP = 10;
  static constexpr int kMaxLevel = 9999;
  /// The preference that holds the lives.
  static constexpr std::string_view kHeartsKey = "keyHearts";

  /// Loads everything and starts the day; again whenever the game scene is set up.
  void InitData();
  /// Starts a new day if the date has changed, and announces that.
  void OnUpdateTime();
  void ExitSaveData();

  /// Nothing for a missing key or an empty text.
  static std::optional<std::vector<std::string>> GetStringArray(std::string_view key,
                                                                char separator);
  /// Does not save. An empty array leaves the stored text as it is and answers false.
  static bool SetStringArray(std::string_view key, char separator,
                             std::span<const std::string> stringArray);

  /// "mm:ss", and "hh:mm:ss" from an hour on.
  static std::string GetMinSecString(int time);
  static std::string GetHourSecString(int time);

  // Coins. An amount may be negative; the caller checks that the player can pay.
  int CoinNum() const { return m_nCoins; }
  void AddCoin(int coinNum, bool bPlayAddCoinAction);
  void AddCoinWithoutUIRefresh(int coinNum);
  /// Lets the counter catch up with an amount that was added without a refresh.
  void RefreshUICoinsAnimation(int coinNum);
  bool showFreeCoin() const { return m_bShowFreeCoin; }
  void set_showFreeCoin(bool value) { m_bShowFreeCoin = value; }

  // Experience (data_manager_levels.cpp).
  int Level() const { return m_nLevel; }
  int Exp() const { return m_nExp; }
  /// Raises the level by one at most.
  void AddExp(int nAddExpNum);
  /// The total experience that reaches a level.
  int GetLevelExp(int nLevel) const;
  int GetNextLevelNeedExp() const;
  /// The percentage of players whom the score beats.
  int GetScorePercent(int score) const;

  // Statistics. A record lasts as long as the hub; an unknown key answers null.
  /// Today's records, and those of the last won games.
  GameStatisticsData* GetTodayGameStatisticsDataByKey(std::string_view gameKey);
  GameStatisticsData* GetHistroyGameStatisticsDataByKey(std::string_view gameKey);
  int GetHistroyBestScore() const;
  void EarseAllHistroyGameStatisticsData();

  // Guides (data_manager_guides.cpp).
  bool NeedShowForceGuide(ConstData::eForceGuides eForceGuideID) const;
  void FinishForceGuide(ConstData::eForceGuides eForceGuideID);
  void ClearForceGuides();
  /// A random deal for 0 or an id without a row; null only when the table lacks that one too.
  const Spider::TDSpiderGuideDealData* GetOneGuideSpiderDeal(int dealID) const;
  const Spider::TDSpiderGuideMovesData* GetSpiderGuideMoveData(int movesID) const;

  /// Whether the next Solitaire deal is a plain shuffle: so when the player wins too often.
  bool NextGameIsRandomDeal() const;
  bool CanWatchVideo() const;
  bool CanShowMoreGameIcon(bool bResultList) const;
  void MoreGameCallBack(std::uint64_t size, std::uint64_t caches);
  /// With `limit`, the lives do not rise above a full stock.
  void SetHearts(int num, bool limit);

  // ---- The daily challenge and its medals (data_manager_challenge.cpp) ----
 public:
  /// Recounts the month's crowns into its medal record.
  void CalcMedal(const std::string& year, const std::string& month);
  bool HaveDailyChallengeRecord(const std::string& year, const std::string& month,
                                const std::string& day) const;
  /// Records "month-day" as won: once, and only while its month is on the calendar.
  void AddDailyChallengeData(int year, const std::string& record);
  /// Records the challenge being played as won.
  void AddDailyChallengeProgress();
  /// Whether winning the challenge being played earns a crown.
  bool ChallengeAwaitsCrown() const;
  /// The latest day without a crown, of last month alone or of this one too; empty for none.
  std::string GetNextDailyChallengeDay(bool bThisMonth) const;
  const std::vector<std::string>& GetDailyChallengeDataList() const { return m_dailyChallengeList; }
  const std::vector<std::string>& GetMedalList() const { return m_dailyChallengeMedalList; }

  int challengeID = 0;           // the deal of the challenge being played
  std::string challengeDateStr;  // its date: "year-month-day", without leading zeros

 private:
  static constexpr std::string_view kChallengeListKey = "DAILYCHALLENGELIST";
  static constexpr std::string_view kMedalListKey = "MEDALLIST";
  static constexpr std::string_view kChallengeYearKey = "LASTCHALLENGEYEAR";

  int m_nLastChellengeYear = 0;
  std::vector<std::string> m_dailyChallengeList;       // "month-day-flag"
  std::vector<std::string> m_dailyChallengeMedalList;  // "year-month-crowns"

  // ---- Daily tasks (data_manager_daily_tasks.cpp) ----
 public:
  using DailyTaskFinishedCallback = Action;
  using DailyTasks = std::map<ConstData::eDailyTaskType, std::shared_ptr<DailyTaskData>>;

  /// Whether this has finished the task.
  bool AddDailyTaskProgress(ConstData::eDailyTaskType eType, int progress);
  /// Shows the rewards that are waiting, if any, and then calls back.
  void ProcessDailyTask(float delayTime, DailyTaskFinishedCallback finishedCallback);
  int GetDailyTaskCount() const { return static_cast<int>(m_dicDailyTask.size()); }
  const DailyTasks& GetAllDailyTask() const { return m_dicDailyTask; }
  /// Null for a type without a row.
  const DailyTaskData* GetDailyTaskDataByType(ConstData::eDailyTaskType eType) const;
  /// Today's progress, which stops at the target.
  int GetTaskFinishCountByType(ConstData::eDailyTaskType eType) const;

  // A task that has reached its target is "unclaimed" until its chest is paid, and "finished" then.
  bool GetDailyTaskIsFinish(ConstData::eDailyTaskType eType) const;
  int GetFinishedDailyTaskCount() const;
  std::vector<ConstData::eDailyTaskType> GetUnclaimedDailyTasks() const;
  int GetUnclaimedDailyTaskCount() const;
  void SetDailyTaskIsClaimed(ConstData::eDailyTaskType eType);

 private:
  static constexpr std::string_view kDailyTaskListKey = "DAILYTASKLIST";

  /// Reads the table once.
  void ReadDailyTaskJsonData();
  void StoreDailyTasks();

  DailyTasks m_dicDailyTask;
  std::vector<std::string> m_listDailyTask;  // today's progress

  // ---- The star box (data_manager_star_box.cpp) ----
 public:
  /// The stars that the n-th box needs.
  static constexpr std::array STAR_BOX_OPEN_CONDITION{3, 4, 5, 5, 6, 6, 7, 7, 8, 9};
  /// Bounds on the boxes opened, which part four bands. By band: the percentage of boxes that
  /// hold an item, and which box of a run without items is sure to.
  static constexpr std::array STAR_BOX_ITEM_RANDOM_INDEXES{1, 5, 10};
  static constexpr std::array STAR_BOX_ITEM_RANDOM_RATES{100, 50, 40, 30};
  static constexpr std::array STAR_BOX_ITEM_MIN_GUARANTEES{1, 2, 3, 4};

  /// The stars that the next box needs.
  int GetStarBoxOpenStar() const;
  /// Rolls whether the box being opened holds an item, and keeps count of the misses.
  bool GetStarBoxWillGetItem();

  // ---- The shop and the card grades (data_manager_shop.cpp, data_manager_grades.cpp) ----
 public:
  using ShopItems = std::vector<std::shared_ptr<ShopItem>>;

  static constexpr int kBackgroundCount = 53;
  static constexpr int kCardBackCount = 49;
  static constexpr int kSupremeGrade = 21;
  static constexpr int kDeckSize = 52;
  static constexpr std::array TABLE_BACKGROUND_COST{0,   50,  100, 200, 300, 400, 500,
                                                    500, 500, 500, 500, 500, 500};
  static constexpr std::array CARD_BACK_COST = TABLE_BACKGROUND_COST;
  static constexpr std::array<int, ConstData::kWinAnimationCount> WIN_CARD_ANIMATION_COST{
      0,    10,   50,   100,  200,  500,  1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700,
      1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100,
      3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200, 4300};
  /// The price of an upgrade rises in steps with the number of cards that have the grade.
  static constexpr std::array GRADE2_CARD_INDEXES{1, 2, 3, 5, 8, 52};
  static constexpr std::array GRADE2_CARD_COSTS{20, 50, 100, 200, 300, 500};
  static constexpr std::array GRADE3_CARD_INDEXES{1, 2, 3, 5, 8, 12, 17, 27, 52};
  static constexpr std::array GRADE3_CARD_COSTS{50, 100, 200, 300, 500, 700, 900, 1100, 1300};

  const ShopItems& GetAllShopBackgrounds();
  /// None while no background is selected.
  Sprite GetSelectedShopBackground();
  bool GetShopBackgroundsHasNew();
  std::vector<ShopItem*> GetAllLockedShopBackgrounds();

  const ShopItems& GetAllShopCardBacks();
  ShopItem* GetSelectedShopCardBack();
  /// What a face-down card shows: the selected back, or the first one while none is.
  Sprite GetSelectedCardBackSprite();
  bool GetShopCardBacksHasNew();
  std::vector<ShopItem*> GetAllLockedShopCardBacks();

  bool GetBagHasNew();
  /// Gives the player the next locked background or card back; null when there is none left.
  ShopItem* GeneratorNewBagItemBonus();

  const ShopItems& GetAllShopWinAnimations();
  /// Nothing in place of an empty list.
  std::optional<std::vector<ShopItem*>> GetSelectedShopWinAnimations();
  bool GetShopWinAnimationsHasNew();
  /// For -1: the price of the next animation to buy, or -1 when all are bought.
  int GetBuyWinCardAnimationNeedCoin(int animationIndex) const;

  /// Each is a `ShopItemCardFace`.
  const ShopItems& GetAllShopCardFaces();
  ShopItemCardFace* GetSelectedShopCardFace();
  bool GetShopCardFacesHasNew() const;
  bool GetShopHasNew();

  // Each card has a grade of its own, and all reach one grade before any reaches the next.
  int GetCardMaxGrade(int nNumber, ConstData::eCardSuit eSuit) const;
  /// The grade to draw the card in: the selected one if the card has reached it, else 1.
  int GetCardCurrentGrade(int nNumber, ConstData::eCardSuit eSuit);
  /// The selected grade.
  int GetCurrentCardGroupGrade();
  void SelectCardGroupGrade(int grade);
  int GetMaxCardGroupGrade() const;
  int GetCardsOfMaxCardGroupGrade() const;
  /// How many cards have at least that grade.
  int GetCardsOfCardGroupGrade(int grade) const;
  // These three answer 0 once every card is supreme.
  int GetUnlockingCardGroupGrade() const;
  int GetBuyCardFrontNeedCoin() const;
  /// Raises one card to the grade being unlocked and answers its id. The caller takes the coins.
  int UpgradeARandomCard();

  int LastOpenBagPage = -1;
  bool IsSkipBuyCardFace = false;  // skips the animation of a purchase

 private:
  // Built on first use.
  ShopItems m_allShopBackgrounds;
  ShopItems m_allShopCardBacks;
  ShopItems m_allShopWinAnimations;
  ShopItems m_allShopCardFaces;

  // ---- The hub's own steps and state ----
 private:
  using StatisticsRegistry = std::map<std::string, GameStatisticsData, std::less<>>;
  static constexpr std::string_view kForceGuidesKey = "ADGUIDELIST";

  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

  void InitGameStatisticsDatas();
  void ReadJsonDatas();
  void ReadLevelExpJsonData();
  void ReadScoreLevelJsonData();
  void ReadSpiderGuideDealData();
  void ReadSpiderGuideMovesData();
  int LevelOf(int exp) const;
  /// The day roll-over.
  void DeleteUselessDailyRecord();
  void PruneChallengeRecords();
  void StartNewDay();

  float m_timer = 1;  // seconds since the date was last checked
  int m_nCoins = -1;
  int m_nLevel = -1;
  int m_nExp = -1;
  std::map<int, int> m_dicLevelExp;
  std::map<int, float> m_dicScoreLevel;  // score to the share of players beaten
  std::vector<std::string> m_listForceGuides;
  bool m_bPlayedToday = true;
  bool m_bShowFreeCoin = false;
  StatisticsRegistry m_dicHistoryGameStatisticsDatas;
  StatisticsRegistry m_dicTodayGameStatisticsDatas;
  std::map<int, Spider::TDSpiderGuideDealData> m_dicSpiderGuideDeal;
  std::map<int, Spider::TDSpiderGuideMovesData> m_dicSpiderGuideMoves;
};

}  // namespace patience
