/*
 * Checks the statistics from the text of a single figure up to the whole dialogs. The first tests
 * call the formatting functions directly. The others store records as comma-separated figures
 * under keys that name game, period and variant, launch the game on them and read the visible
 * texts. Opening a dialog also changes state, as it stops the clock and clears the mark of a new
 * record, so the stored strings are compared afterwards too.
 */
#include "gameflow/flow_test.h"
#include "gameflow/statistics/daily_statistics_dialog.h"
#include "lab/spider_play.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The quotient is rounded to two places and then written as a percentage with the places it has
// left: 2/3 becomes 0.67 and 67.00%, 1/2 is 0.5 and gives 50.0%, and 1/1 gives 100%. Ties go to
// the even digit, so 0.125 ends as 12 and 0.375 as 38. Hence 999 of 1000 reads 100.00%, unlike a
// full 100%.
TEST(WinRate, RoundsTiesToEvenAndKeepsTheQuotientsDecimals) {
  const std::tuple<int, int, const char*> cases[] = {
      {2, 3, "67.00%"}, {1, 2, "50.0%"},  {1, 1, "100%"},        {0, 4, "0%"},
      {1, 8, "12.00%"}, {3, 8, "38.00%"}, {699, 1000, "70.00%"}, {999, 1000, "100.00%"}};
  for (const auto& [wins, completed, text] : cases) {
    EXPECT_EQ(statistics::WinRateText(wins, completed), text);
  }
}

TEST(Figures, AreGroupedByThousandsWithTheLanguagesMark) {
  // Decimal mark, thousands mark and percent pattern, in this order. The space in the pattern is a
  // no-break space, so the sign is not parted from its number at the end of a line.
  const statistics::NumberStyle german{",", ".", "{0}\u00a0%"};
  const std::tuple<int, const char*, const char*> cases[] = {{0, "0", "0"},
                                                             {999, "999", "999"},
                                                             {1000, "1,000", "1.000"},
                                                             {15278, "15,278", "15.278"},
                                                             {123456, "123,456", "123.456"},
                                                             {1234567, "1,234,567", "1.234.567"},
                                                             {-2500, "-2,500", "-2.500"}};
  for (const auto& [value, english, inGerman] : cases) {
    EXPECT_EQ(statistics::NumberStyle{}.Whole(value), english);
    EXPECT_EQ(german.Whole(value), inGerman);
  }
  // The percentage comes in as finished text with a point; only its mark and the sign's place are
  // adapted.
  EXPECT_EQ(german.Percent("67.00"), "67,00\u00a0%");
}

TEST(DailyStatisticsValue, IsHighlightedWhenAtLeastAsGood) {
  using Dialog = DailyStatisticsDialog;
  using enum Dialog::RecordType;
  using enum Dialog::CompareType;
  const auto lit = [](const std::string& text) { return "<color=#DF3222>" + text + "</color>"; };
  // For a percentage the two numbers are games won and played, and the fraction is cut off: 2 of 3
  // give 66%. 29 of 100 must stay 29%, though 0.29 * 100 falls just short of 29 in floating point.
  // For the other kinds the second number is the value to compare with. A tie is highlighted, and
  // where less is better a 0 there means nothing to beat yet, so 90 is lit. With the first flag
  // false nothing is lit.
  const std::tuple<bool, int, int, Dialog::RecordType, Dialog::CompareType, std::string> cases[] = {
      {true, 2, 3, Percent, EGT, "66%"},        {true, 29, 100, Percent, EGT, "29%"},
      {true, 0, 0, Percent, EGT, "-"},          {true, 1, -1, Percent, EGT, ""},
      {true, 0, 0, Number, EGT, "-"},           {true, 0, -1, Number, EGT, "0"},
      {false, 0, -1, Number, EGT, "-"},         {true, 50, 50, Number, EGT, lit("50")},
      {true, 49, 50, Number, EGT, "49"},        {true, 61, 61, TimeMinute, ELT, lit("01:01")},
      {true, 90, 80, Number, ELT, "90"},        {true, 90, 0, Number, ELT, lit("90")},
      {false, 90, 0, Number, ELT, "90"},        {true, 15278, 15278, Number, EGT, lit("15,278")},
      {true, 3599, -1, TimeHour, EGT, "59:59"}, {true, 3600, -1, TimeHour, EGT, "01:00:00"}};
  for (const auto& [notBest, target, comparer, record, compare, text] : cases) {
    EXPECT_EQ(Dialog::GetFormatString(notBest, target, comparer, record, compare), text);
  }
}

class StatisticsTest : public FlowTest {
 protected:
  using Records = std::vector<std::pair<const char*, const char*>>;

  /// Records are: new, played, won, best score, fewest moves, shortest time, total time.
  void ArriveWith(const std::string& flow, const Records& records) {
    Arrive(flow);  // the first start of a day clears its records
    // The records are written while the game is not running, and the launch that follows reads
    // them.
    game().Quit();
    for (const auto& [key, figures] : records) Prefs().SetString(key, figures);
    lab::LaunchQuietly(game());
  }

  static std::vector<std::string> TextsOf(std::string_view screen) {
    std::vector<std::string> texts;
    for (const auto& seen : lab::VisibleTexts()) {
      if (seen.screen == screen) texts.push_back(seen.text);
    }
    return texts;
  }

  /// The texts that follow a row's caption.
  static std::vector<std::string> Row(std::string_view screen, std::string_view caption,
                                      int count = 1) {
    const auto texts = TextsOf(screen);
    const auto found = std::ranges::find(texts, caption);
    // An unknown caption, or one with too few texts after it, gives an empty list, so the
    // comparison fails plainly instead of reading past the end.
    if (texts.end() - found <= count) return {};
    return {found + 1, found + 1 + count};
  }
};

TEST_F(StatisticsTest, TodaysSpiderFiguresStopTheClockAndClearTheNewRecordMark) {
  constexpr const char* kDialog = "DailyStatisticsDialog";
  // The key ends in suit count and sequence index. The entry with index -1 has far better figures
  // than the rest, so it would show wherever it were let into the bests.
  ArriveWith("modern", {{"SPIDERTODAYSTATISTICSDATA_1_0", "1,3,2,900,80,200,3000"},
                        {"SPIDERTODAYSTATISTICSDATA_2_1", "1,2,0,0,0,0,600"},
                        {"SPIDERTODAYSTATISTICSDATA_1_-1", "0,1,1,9999,5,5,50"},
                        {"SPIDERLASTSTATISTICSDATA_1_0", "0,0,0,700,80,260,0"}});
  lab::PlaySpider(game(), 1);
  Tap("Statistics");
  Wait(0.5f);
  const int seconds = Record().PlayedTime();
  EXPECT_TRUE(Shows("Last\n700\n", kDialog));
  // The column of the variant in play: 2 won of 3, cut to 66%, and 3000 seconds in all, which is
  // 50:00.
  EXPECT_TRUE(Shows("2\n3\n66%\n50:00", kDialog));
  // Its leading 1, the mark of a new record, is cleared although this is not the variant being
  // played.
  EXPECT_EQ(Prefs().GetString("SPIDERTODAYSTATISTICSDATA_2_1"), "0,2,0,0,0,0,600");

  Tap("AllModes");
  Wait(3);
  EXPECT_FALSE(Shows("66%"));
  // The totals count games of all three entries: 2 + 0 + 1 won of 3 + 2 + 1 played is one half.
  // Bests and time leave out the entry with index -1: the best score is 900, not 9999, and 3000 +
  // 600 seconds make 60:00.
  EXPECT_THAT(Row(kDialog, "Win Rate"), ElementsAre("50.0%"));
  EXPECT_THAT(TextsOf(kDialog), IsSupersetOf({"3", "6", "900", "80", "03:20", "60:00"}));
  EXPECT_EQ(Record().PlayedTime(), seconds);

  Tap("Close");
  Wait(3);
  // The clock stood still while the dialog was open and must run again once it is closed.
  EXPECT_GT(Record().PlayedTime(), seconds);
}

// A win rate has the language's decimal mark and its way with the percent sign, in the column of
// the game's variant and in the totals, and a score its mark between thousands.
TEST_F(StatisticsTest, AWinRateIsWrittenAsTheLanguageWritesIt) {
  constexpr const char* kDialog = "DailyStatisticsDialog";
  ArriveWith("modern", {{"SPIDERTODAYSTATISTICSDATA_1_0", "1,3,2,15278,80,200,3000"}});
  lab::PlaySpider(game(), 1);
  // The same 2 of 3 reads differently in the two places: the variant's column cuts it to 66%, the
  // totals round it to 67.00%. Italian shares the comma with German but has no space before the
  // sign.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"English", "2\n3\n66%\n", "67.00%", "15,278"},
      {"German", "2\n3\n66\u00a0%\n", "67,00\u00a0%", "15.278"},
      {"Italian", "2\n3\n66%\n", "67,00%", "15.278"},
      {"Korean", "2\n3\n66%\n", "67.00%", "15,278"}};
  for (const auto& [language, column, total, score] : cases) {
    SCOPED_TRACE(language);
    // Changed while the dialog is closed, so each round opens it anew in its language.
    Languages().SetLanguage(language);
    Tap("Statistics");
    Wait(0.5f);
    EXPECT_TRUE(Shows(column, kDialog));
    Tap("AllModes");
    Wait(3);
    // Captions are translated as well, so the row has to be looked up by its translated name.
    EXPECT_THAT(Row(kDialog, Tr("Win Rate")), ElementsAre(total));
    EXPECT_THAT(Row(kDialog, Tr("Best Score")), ElementsAre(score));
    Tap("Close");
    Wait(3);
  }
}

TEST_F(StatisticsTest, HistoryHasARowForEachDifficultyAndIsResetOnlyWhenConfirmed) {
  constexpr const char* kDialog = "HistroyStatisticsDialog";
  ArriveWith("classic", {{"SPIDERHISTORYSTATISTICSDATA_3_0", "0,4,3,777,90,100,500"},
                         {"SPIDERTODAYSTATISTICSDATA_3_0", "0,1,1,777,90,100,100"},
                         {"SOLITAIREHISTORYSTATISTICSDATA_3", "0,2,1,555,70,80,200"}});
  Tap("Settings");
  Wait(1);
  Tap("Statistics");
  Tap("ThreeSuits");
  Wait(0.1f);
  EXPECT_THAT(TextsOf(kDialog), IsSupersetOf({"Medium", "777", "Hard"}));
  EXPECT_FALSE(Shows("Easy", kDialog));

  Tap("Overview");
  Tap("Reset");
  // Closing the question instead of confirming it must leave the figures alone: 3 of 4 is still
  // 75.00%. The 2 Solitaire games are not part of this rate.
  Tap("Close", "CommonDialog");
  EXPECT_THAT(Row(kDialog, "Win Rate"), ElementsAre("75.00%"));
  Tap("Reset");
  Tap("Done", "CommonDialog");
  // Every figure of the overview falls back to a dash. The reset also removes the Solitaire
  // history but spares today's record.
  EXPECT_EQ(std::ranges::count(TextsOf(kDialog), "-"), 7);
  EXPECT_FALSE(Prefs().HasKey("SOLITAIREHISTORYSTATISTICSDATA_3"));
  EXPECT_EQ(Prefs().GetString("SPIDERTODAYSTATISTICSDATA_3_0"), "0,1,1,777,90,100,100");
}

TEST_F(StatisticsTest, SolitaireShowsTodayInAGameAndItsHistoryInTheSettings) {
  constexpr const char* kDialog = "SolitaireDailyStatisticsDialog";
  ArriveWith("classic", {{"SOLITAIREHISTORYSTATISTICSDATA_3", "0,2,1,555,70,80,200"},
                         {"SOLITAIRETODAYSTATISTICSDATA_1", "1,1,1,444,60,70,70"}});
  Tap("Settings");
  Wait(1);
  // Scrolls the settings down to bring the Solitaire entry within reach of a tap.
  game().Wheel({320, 600}, -20);
  Tap("SolitaireStatistics");
  Wait(0.5f);
  // The two values are for drawing one card and drawing three. From the settings the history is
  // shown, which has an entry for three only; in a game below, today's record fills the first
  // column instead.
  EXPECT_THAT(Row(kDialog, "Best Score", 2), ElementsAre("-", "555"));
  EXPECT_FALSE(Shows("every day"));
  Tap("Close", kDialog);
  Tap("Close");

  Player().set_totalSolitaireWinCount(1);
  Tap("Play");
  Tap("Solitaire");
  Wait(3);
  Tap("Statistics");
  Wait(0.5f);
  EXPECT_THAT(Row(kDialog, "Best Score", 2), ElementsAre("444", "-"));
  EXPECT_TRUE(Shows("Today's Statistics"));
  // Looking at the figures in a game clears the leading mark and keeps the rest.
  EXPECT_EQ(Prefs().GetString("SOLITAIRETODAYSTATISTICSDATA_1"), "0,1,1,444,60,70,70");
}

}  // namespace
}  // namespace patience
