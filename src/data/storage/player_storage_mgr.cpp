/*
 * Holds the player's settings, counters and progress on top of the preference store. Many values
 * have a copy in memory: LoadCopies fills these from InitData, which must run before they are
 * read, and their setters update copy and store together. The others are read from the store at
 * each call. Most setters save at once through Store, and some then send a UI message. When the
 * store is changed from elsewhere, as PlayerPrefsMgr::Recover does, the copies follow only after
 * LoadCopies runs again.
 */
#include "data/storage/player_storage_mgr.h"

#include <algorithm>

#include "data/config/vo_game_config.h"
#include "data/const_data.h"
#include "engine/services.h"
#include "framework/event_system.h"
#include "services/analytics/ts_sta.h"
#include "shell/utils.h"

namespace patience {
namespace {

// Players' progress lies under these keys, misspelt or not.
constexpr std::string_view kFirstPlayDate = "FIRSTPLAYDATE";
constexpr std::string_view kFirstOpenApp = "FIRSTOPENAPP";
constexpr std::string_view kSoundOpen = "SOUNDOPEN";
constexpr std::string_view kDrawThreeCard = "DRAWTHREECARD";
constexpr std::string_view kUseLeftHand = "USELEFTHAND";
constexpr std::string_view kUseLargerTextCard = "USELARGERTEXTCARD";
constexpr std::string_view kAnimationSpeed = "ANIMATIONSPEED";
constexpr std::string_view kSettingSuitCount = "SETTINGSUITCOUNT";
constexpr std::string_view kWatchCoinVideoTime = "WATCHCOINVIDEOTIME";
constexpr std::string_view kGuideStep = "GUIDESTEP";
constexpr std::string_view kStarCount = "STARCOUNT";
constexpr std::string_view kShowRatePanelCount = "SHOWRATEPANELCOUNT";
constexpr std::string_view kTotalWinCount = "TOTALWINCOUNT";
constexpr std::string_view kTotalPlayCount = "TOTALPLAYCOUNT";
constexpr std::string_view kTodayWinCount = "TODAYWINCOUNT";
constexpr std::string_view kYesterdayWinCount = "YESTERDAYWINCOUNT";
constexpr std::string_view kTotalWinRandomCount = "TOTALWINRANDOMCOUNT";
constexpr std::string_view kTotalPlayRandomCount = "TOTALPLAYRANDOMCOUNT";
constexpr std::string_view kShowMessengerSharePanelCount = "SHOWMESSENGERSHAREPANELCOUNT";
constexpr std::string_view kLastMessengerShareDay = "LASTMESSENGERSHAREDAY";
constexpr std::string_view kAverageFps = "AVERAGEFPS";
constexpr std::string_view kPostLowerAverageFps = "POSTLOWERAVERAGEFPS";
constexpr std::string_view kSerialLostCount = "SERIALLOSTCOUNT";
constexpr std::string_view kBestWinSuit = "BESTWINSUIT";
constexpr std::string_view kBestWinSeqIndex = "BESTWINSEQINDEX";
constexpr std::string_view kTodayOpenedMoreGame = "TODAYOPENEDMOREGAME";
constexpr std::string_view kSpiderSuitCount = "SPIDER_SUIT_COUNT";
constexpr std::string_view kName = "NAME";
constexpr std::string_view kSettingFirstHint = "SETTINGFIRSTHINT";
constexpr std::string_view kCoin = "COIN";
constexpr std::string_view kExp = "EXP";
constexpr std::string_view kOpenStarBoxCount = "OPENSTARBOXCOUNT";
constexpr std::string_view kStarBoxNoItemTimes = "STARBOXNOITEMTIMES";
constexpr std::string_view kNewMedalCount = "NEWMEDALCOUNT";
constexpr std::string_view kFirstGenerateBagItem = "FIRSTGENERATEBAGITEM";
constexpr std::string_view kForcedWinAnimation = "FORCEDWINANIMATION";
constexpr std::string_view kTotalSolitaireWinCount = "TOTALSOLITAIREWINCOUNT";
constexpr std::string_view kTotalSolitaireWinRandomCount = "TOTALSOLITAIREWINRANDOMCOUNT";
constexpr std::string_view kTotalSolitairePlayRandomCount = "TOTALSOLITAIRERPLAYRANDOMCOUNTT";
constexpr std::string_view kDayWatchVideoCount = "DAYWATCHVIDEOCOUNT";
constexpr std::string_view kDayLuckySpinCount = "DAYLUCKYSPINCOUNT";
constexpr std::string_view kDayFlipCardCount = "DAY_FLIP_CARD_COUNT";
constexpr std::string_view kSequenceKey = "SEQUENCECOUNT";

// Also the number of entries under kSequenceKey, one for each count of suits from 1 to 4.
constexpr int kSuitChoices = 4;
// A total of wins above this ends the guide, see set_totalWinCount.
constexpr int kLastGuidedWin = 5;

// A bool is stored as 1 or 0.
void Store(std::string_view key, PrefValue value) {
  Prefs().Set(key, std::move(value));
  // Saves on every call, so a change lasts even if the game ends right after it. Setters that call
  // Prefs().Set directly leave the saving to a later call.
  Prefs().Save();
}

bool IsSuitChoice(int suits) { return suits >= 1 && suits <= kSuitChoices; }

std::vector<std::string> SequenceEntries() {
  auto entries = Split(Prefs().GetString(kSequenceKey, "0"), ',');
  // Pads a short list with zeros, so that an index from 0 to 3 is valid for the callers: "2,1"
  // becomes 2, 1, 0, 0. The default "0" grows in the same way.
  if (entries.size() < kSuitChoices) entries.resize(kSuitChoices, "0");
  return entries;
}

int CountOrStart(int& count, int (*interval)()) {
  // -1 marks a countdown that has not started. The configured interval is asked for at the first
  // read and not in advance; after that the count stands, even at 0.
  if (count == -1) count = interval();
  return count;
}

}  // namespace

// Settles the first play date, then fills the copies, then deals with a first start. The last step
// needs the copies, since it tests the flag that LoadCopies has just read.
void PlayerStorageMgr::InitData() {
  const std::string today = DateTime::Today().DateText();
  m_strFirstPlayDate = Prefs().GetString(kFirstPlayDate);
  // A date that does not parse is replaced by today, in the copy and in the store, so the player
  // counts as new today.
  if (!DateTime::Parse(m_strFirstPlayDate))
    Prefs().SetString(kFirstPlayDate, m_strFirstPlayDate = today);
  if (m_strFirstPlayDate == today) m_bFirstPlayDay = true;

  LoadCopies();
  if (m_bFirstOpenApplication) {
    // Stores 0, so the next start no longer counts as the first. The copy turns false as well, and
    // code that runs after InitData sees false even on the first start.
    set_isFirstOpenApplication(false);
    Prefs().SetInt("keyAnimSelect_0", 1);
  }
}

// The second argument is the value for a player who has none stored. Switches that begin on, such
// as the sound, default to 1 and those that begin off are left without a default. A setter's key
// must be the one read here, or its value is lost at the next start.
void PlayerStorageMgr::LoadCopies() {
  const Preferences& prefs = Prefs();
  m_bFirstOpenApplication = prefs.GetInt(kFirstOpenApp, 1) == 1;
  m_bOpenSound = prefs.GetInt(kSoundOpen, 1) == 1;
  m_bDrawThreeCards = prefs.GetInt(kDrawThreeCard) != 0;
  m_bUseLeftHand = prefs.GetInt(kUseLeftHand) != 0;
  m_bLargerTextCard = prefs.GetInt(kUseLargerTextCard) != 0;
  m_fAnimationSpeed = prefs.GetFloat(kAnimationSpeed, 1);
  m_nSettingSuitCount = prefs.GetInt(kSettingSuitCount, 1);
  m_nCardTheme = prefs.GetInt("CARDTHEME");
  m_nCardBack = prefs.GetInt("CARDBACK");
  m_strWatchCoinVideoTime = prefs.GetString(kWatchCoinVideoTime);
  m_bFirstOpenDaily = prefs.GetInt("FIRSTOPENDAILY", 1) == 1;
  m_nGuideStep = prefs.GetInt(kGuideStep);
  m_nStarCount = prefs.GetInt(kStarCount);
  m_nShowRateCount = prefs.GetInt(kShowRatePanelCount);
  m_nTotalWinCount = prefs.GetInt(kTotalWinCount);
  m_nTotalPlayCount = prefs.GetInt(kTotalPlayCount);
  m_nTodayWinCount = prefs.GetInt(kTodayWinCount);
  m_nYesterDayWinCount = prefs.GetInt(kYesterdayWinCount);
  m_nTotalWinRandomCount = prefs.GetInt(kTotalWinRandomCount);
  m_nTotalPlayRandomCount = prefs.GetInt(kTotalPlayRandomCount);
  m_nShowMessengerShareCount = prefs.GetInt(kShowMessengerSharePanelCount);
  m_lastMessengerShareDay = prefs.GetString(kLastMessengerShareDay);
  m_fLowerAverageFPS = prefs.GetFloat(kAverageFps, kNoLowFps);
  m_fPostedLowerAverageFps = prefs.GetFloat(kPostLowerAverageFps, kReportedBelowFps);
  m_nSerialLostCount = prefs.GetInt(kSerialLostCount);
  m_nBestWinSuit = prefs.GetInt(kBestWinSuit, 1);
  m_nBestWinSeqIndex = prefs.GetInt(kBestWinSeqIndex);
  m_bTodayOpenedMoreGame = prefs.GetInt(kTodayOpenedMoreGame) == 1;
}

// The assignment updates the copy and hands its value on to the store, so the two cannot differ.
// The setters below that have a copy work alike.
void PlayerStorageMgr::set_isOpenSound(bool value) { Store(kSoundOpen, m_bOpenSound = value); }

void PlayerStorageMgr::set_isDrawThreeCard(bool value) {
  Store(kDrawThreeCard, m_bDrawThreeCards = value);
}

void PlayerStorageMgr::set_isUseLeftHand(bool value) {
  Store(kUseLeftHand, m_bUseLeftHand = value);
}

bool PlayerStorageMgr::isLargerTextCard() const {
  // A new version forces larger text whatever was chosen. The player's own choice stays stored and
  // counts again once that no longer holds.
  return VoGameConfig::VersionIsNew() || m_bLargerTextCard;
}

void PlayerStorageMgr::set_isLargerTextCard(bool value) {
  Store(kUseLargerTextCard, m_bLargerTextCard = value);
}

void PlayerStorageMgr::set_animationSpeed(float value) {
  Store(kAnimationSpeed, m_fAnimationSpeed = value);
}

void PlayerStorageMgr::set_settingSuitCount(int value) {
  Store(kSettingSuitCount, m_nSettingSuitCount = value);
}

int PlayerStorageMgr::spiderSuitCount() const { return Prefs().GetInt(kSpiderSuitCount, 1); }

void PlayerStorageMgr::set_spiderSuitCount(int value) { Store(kSpiderSuitCount, value); }

std::string PlayerStorageMgr::name() const { return Prefs().GetString(kName, "player"); }

void PlayerStorageMgr::set_name(std::string_view value) {
  Store(kName, std::string(value));
  // Sent after the store holds the new name, since name() reads it from there.
  Halvo::Send(Halvo::eUICommonMessage::RefreshName);
}

bool PlayerStorageMgr::isFirstSettingInGame() const {
  // An unset key reads as 1, so this is true until the setter stores false.
  return Prefs().GetInt(kSettingFirstHint, 1) == 1;
}

void PlayerStorageMgr::set_isFirstSettingInGame(bool value) { Store(kSettingFirstHint, value); }

int PlayerStorageMgr::GetSpiderSequenceIndex(int suitChooseIndex) const {
  // One suit has the indices 0 to 2, the other counts 0 and 1. Capping happens on reading: with
  // "2,2" stored, one suit gives 2, two suits give min(2, 1) = 1 and three suits give the padded
  // 0.
  const int highest = suitChooseIndex == 1 ? 2 : 1;
  if (!IsSuitChoice(suitChooseIndex)) return 0;
  return std::min(ParseInt(SequenceEntries()[suitChooseIndex - 1]).value_or(0), highest);
}

void PlayerStorageMgr::SetSpiderSequenceIndex(int suitCount, int seqIndex) {
  // Guards the index below; a count outside 1 to 4 changes nothing.
  if (!IsSuitChoice(suitCount)) return;
  auto entries = SequenceEntries();
  // Replaces one entry and keeps the others: index 1 for three suits turns the default "0" into
  // "0,0,1,0". The value is not capped here, as the getter does that.
  entries[suitCount - 1] = std::to_string(seqIndex);
  Store(kSequenceKey, Join(entries, ","));
}

int PlayerStorageMgr::coin() const { return Prefs().GetInt(kCoin); }

// Stores the value as given, without a lower bound, so callers do the arithmetic and any check of
// the balance.
void PlayerStorageMgr::set_coin(int value) { Store(kCoin, value); }

int PlayerStorageMgr::exp() const { return Prefs().GetInt(kExp); }

void PlayerStorageMgr::set_exp(int value) { Store(kExp, value); }

void PlayerStorageMgr::set_starCount(int value) {
  // Compared before the copy is overwritten, as afterwards the two would be equal. Going from 5 to
  // 7 sends true; 7 to 7 or 7 to 5 sends false.
  const bool grew = value > m_nStarCount;
  Store(kStarCount, m_nStarCount = value);
  Halvo::Send(Halvo::eUICommonMessage::RefreshStarCount, grew);
}

int PlayerStorageMgr::openStarBoxCount() const { return Prefs().GetInt(kOpenStarBoxCount); }

void PlayerStorageMgr::set_openStarBoxCount(int value) {
  Store(kOpenStarBoxCount, value);
  // Uses the star message as well, with false because the star count itself did not grow.
  Halvo::Send(Halvo::eUICommonMessage::RefreshStarCount, false);
}

int PlayerStorageMgr::starBoxNoItemsTimes() const { return Prefs().GetInt(kStarBoxNoItemTimes); }

void PlayerStorageMgr::set_starBoxNoItemsTimes(int value) { Store(kStarBoxNoItemTimes, value); }

int PlayerStorageMgr::newMedalCount() const { return Prefs().GetInt(kNewMedalCount); }

void PlayerStorageMgr::set_newMedalCount(int value) { Store(kNewMedalCount, value); }

void PlayerStorageMgr::set_guideStep(int value) {
  // OpenShop is never kept as a step: ClickPlay1st takes its place in both copy and store, so a
  // reader may get back another step than the one that was set.
  if (value == static_cast<int>(ConstData::eGuideStep::OpenShop)) {
    value = static_cast<int>(ConstData::eNewGuideStepVersion::ClickPlay1st);
  }
  Store(kGuideStep, m_nGuideStep = value);
}

bool PlayerStorageMgr::firstGeneratorBagItem() const {
  return Prefs().GetInt(kFirstGenerateBagItem, 1) == 1;
}

void PlayerStorageMgr::set_firstGeneratorBagItem(bool value) {
  Store(kFirstGenerateBagItem, value);
}

int PlayerStorageMgr::forcedWinAnimation() const {
  const int index = Prefs().GetInt(kForcedWinAnimation, -1);
  // An index outside the known animations, say one equal to kWinAnimationCount, reads as -1, just
  // like an unset key. The setter does not check, so this is where the range is kept.
  return index >= 0 && index < ConstData::kWinAnimationCount ? index : -1;
}

void PlayerStorageMgr::set_forcedWinAnimation(int value) { Store(kForcedWinAnimation, value); }

void PlayerStorageMgr::set_bestWinSuit(int value) { Store(kBestWinSuit, m_nBestWinSuit = value); }

void PlayerStorageMgr::set_bestWinSeqIndex(int value) {
  // Set without a save, unlike the suit above; the next save of the preferences takes it along.
  Prefs().Set(kBestWinSeqIndex, m_nBestWinSeqIndex = value);
}

void PlayerStorageMgr::set_totalWinCount(int value) {
  Store(kTotalWinCount, m_nTotalWinCount = value);
  // A total of 5 leaves the guide alone and 6 ends it. Each later win sets End again, so a step
  // set in between does not last.
  if (value > kLastGuidedWin) set_guideStep(static_cast<int>(ConstData::eGuideStep::End));
}

int PlayerStorageMgr::totalSolitaireWinCount() const {
  return Prefs().GetInt(kTotalSolitaireWinCount);
}

void PlayerStorageMgr::set_totalSolitaireWinCount(int value) {
  Store(kTotalSolitaireWinCount, value);
}

void PlayerStorageMgr::set_totalPlayCount(int value) {
  Store(kTotalPlayCount, m_nTotalPlayCount = value);
}

void PlayerStorageMgr::set_totalRandomWinCount(int value) {
  Store(kTotalWinRandomCount, m_nTotalWinRandomCount = value);
}

void PlayerStorageMgr::set_totalRandomCount(int value) {
  Store(kTotalPlayRandomCount, m_nTotalPlayRandomCount = value);
}

int PlayerStorageMgr::totalSolitaireRandomWinCount() const {
  return Prefs().GetInt(kTotalSolitaireWinRandomCount);
}

void PlayerStorageMgr::set_totalSolitaireRandomWinCount(int value) {
  Store(kTotalSolitaireWinRandomCount, value);
}

int PlayerStorageMgr::totalSolitaireRandomCount() const {
  return Prefs().GetInt(kTotalSolitairePlayRandomCount);
}

void PlayerStorageMgr::set_totalSolitaireRandomCount(int value) {
  const auto intervals = VoGameConfig::GetWinDealIntervals();
  // Reaching one of the configured counts starts a new stretch with no random wins. With intervals
  // 10 and 30, a value of 10 resets the wins and 11 does not. The match is exact, so the count
  // must rise by one at a time to meet each interval. Without intervals nothing is reset.
  if (intervals && std::ranges::count(*intervals, value)) set_totalSolitaireRandomWinCount(0);
  Store(kTotalSolitairePlayRandomCount, value);
}

void PlayerStorageMgr::set_serialLostCount(int value) {
  Store(kSerialLostCount, m_nSerialLostCount = value);
}

void PlayerStorageMgr::set_todayWinCount(int value) {
  Store(kTodayWinCount, m_nTodayWinCount = value);
}

void PlayerStorageMgr::set_yesterdayWinCount(int value) {
  Store(kYesterdayWinCount, m_nYesterDayWinCount = value);
}

int PlayerStorageMgr::todayWatchVideoCount() const { return Prefs().GetInt(kDayWatchVideoCount); }

void PlayerStorageMgr::set_todayWatchVideoCount(int value) { Store(kDayWatchVideoCount, value); }

int PlayerStorageMgr::todayLuckySpinCount() const { return Prefs().GetInt(kDayLuckySpinCount); }

void PlayerStorageMgr::set_todayLuckySpinCount(int value) { Store(kDayLuckySpinCount, value); }

int PlayerStorageMgr::todayFlipCardCount() const { return Prefs().GetInt(kDayFlipCardCount); }

void PlayerStorageMgr::set_todayFlipCardCount(int value) { Store(kDayFlipCardCount, value); }

void PlayerStorageMgr::set_todayHomepageVideoCount(int value) {
  Store("DAY_HOMEPAGE_VIDEO_COUNT", value);
}

void PlayerStorageMgr::set_todayOpenedMoreGame(bool value) {
  // An unchanged value causes neither a save nor a message.
  if (value == m_bTodayOpenedMoreGame) return;
  Store(kTodayOpenedMoreGame, m_bTodayOpenedMoreGame = value);
  Halvo::Send(Halvo::eUICommonMessage::RefreshMoreGameAddCoinHint);
}

void PlayerStorageMgr::set_watchCoinVideoTime(std::string_view value) {
  Store(kWatchCoinVideoTime, m_strWatchCoinVideoTime = value);
  // Follows the store and the copy, so listeners that refresh at once see the new time.
  Halvo::Send(Halvo::eUICommonMessage::RefreshWatchVideoCD);
}

void PlayerStorageMgr::set_showRatePanelCount(int value) {
  Store(kShowRatePanelCount, m_nShowRateCount = value);
}

void PlayerStorageMgr::set_showMessengerSharePanelCount(int value) {
  // Changes copy and store without saving; so does the setter of the share day below.
  Prefs().Set(kShowMessengerSharePanelCount, m_nShowMessengerShareCount = value);
}

void PlayerStorageMgr::set_lastMessengerShareDay(std::string_view value) {
  Prefs().Set(kLastMessengerShareDay, m_lastMessengerShareDay = value);
}

int PlayerStorageMgr::daysAfterFirstPlayDate() const {
  const DateTime today = DateTime::Today();
  // A first date that does not parse counts as today, so the difference is taken between today and
  // itself.
  return Utils::DayDiff(DateTime::Parse(m_strFirstPlayDate).value_or(today), today);
}

void PlayerStorageMgr::set_isFirstOpenApplication(bool value) {
  m_bFirstOpenApplication = value;
  // Only false is stored. Setting true affects the copy, and so lasts for this run at most.
  if (!value) Store(kFirstOpenApp, 0);
}

void PlayerStorageMgr::set_isFirstOpenMagicWand(bool value) { Store("FirstOpenMagicWand", value); }

// Stored as 1 or 2, not as the 1 or 0 of the other switches, so a reader must compare with these
// numbers.
void PlayerStorageMgr::set_isSpiderMode(bool value) { Store("GAMEMODE", value ? 1 : 2); }

void PlayerStorageMgr::set_averageFps(float value) {
  // Keeps the lowest average so far. Written as a negation so that NaN, which is less than
  // nothing, is turned away too.
  if (!(value < m_fLowerAverageFPS)) return;
  Store(kAverageFps, m_fLowerAverageFPS = value);
  // A new low is stored in any case but reported only when it is below the last reported one and
  // reports are left. With 40 as the low and 35 as reported, 38 is just stored; 30 is stored and
  // sent.
  if (value >= m_fPostedLowerAverageFps || m_nMaxPostFPSTime <= 0) return;
  --m_nMaxPostFPSTime;
  // The reported value is stored as well, so later runs send only what is lower still.
  Store(kPostLowerAverageFps, m_fPostedLowerAverageFps = value);
  // Doubled braces print as single ones, and the # keeps the decimal point of a whole number.
  TsSta::OnUserData(fmt::format(R"({{"fps":{:#}}})", value));
}

// Not a plain getter: the first call fetches the interval and fixes it as the starting count. The
// two methods below do the same with counts of their own.
int PlayerStorageMgr::countTimesOfResultBox() {
  return CountOrStart(_countTimesOfResultBox, &VoGameConfig::GetResultBoxAppearInterval);
}

int PlayerStorageMgr::countTimesOfHomeSpinButton() {
  return CountOrStart(_countTimesOfHomeSpinButton, &VoGameConfig::GetHomeSpinButtonAppearInterval);
}

int PlayerStorageMgr::countTimesOfGameSpinButton() {
  return CountOrStart(_countTimesOfGameSpinButton, &VoGameConfig::GetGameSpinButtonAppearInterval);
}

}  // namespace patience
