// Damages each kind of text that comes from outside, and lets the monkey play on. A few rounds run
// with the other tests. For a longer hunt, PATIENCE_FUZZ_FIRST names the first round (its seed),
// and PATIENCE_FUZZ_ROUNDS or PATIENCE_FUZZ_SECONDS how many rounds or how long; given both, the
// first to run out ends it.

#include "data/storage/player_storage_mgr.h"
#include "lab/gallery/exhibits.h"
#include "lab/monkey.h"
#include "lab/spider_play.h"
#include "support/game_test.h"
#include "support/https_server.h"

namespace patience {
namespace {

// Spliced into damaged text by Damaged, and the starting text where a stored number is turned into
// a string. Among them are the limits of int, a number too long for 64 bits, one too large for a
// float, bytes that are not UTF-8 and a day that does not exist.
const std::vector<std::string> kAwkwardTexts{
    "",     "0",          "-1",         "1",           "7",
    "53",   "9999",       "2147483647", "-2147483648", "99999999999999999999",
    "1e39", "0.5",        "nan",        "null",        "true",
    ",",    ";",          "-",          "/",           ":",
    "[",    "]",          "{",          "}",           "\"",
    "[]",   "{}",         "[[]]",       "{0}",         "\xff\xfe",
    "日本", "2025-02-30", "9999-12-31", "0001-01-01"};
const std::vector<int> kAwkwardNumbers{0,  -1,  1,   2,    5,      8,       14,
                                       53, 101, 116, 9999, 100000, INT_MAX, INT_MIN};

// Flushes after each line, so that the last one is not lost in a buffer if the process ends
// abruptly.
void Say(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

// An unset variable is read as empty text, because a null pointer must not reach ParseInt. Text
// that does not parse gives the fallback.
int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return ParseInt(text ? text : "").value_or(fallback);
}

// Runs a test body in numbered rounds. The number seeds m_random, from which the damage and the
// monkey's own seed are drawn, so starting at a reported number draws the same values again. A new
// random choice in a round should come from m_random too, or that is lost.
class Fuzz : public GameTest {
 protected:
  void ForEachRound(const Action& round) {
    const int first = Setting("PATIENCE_FUZZ_FIRST", 1);
    const int seconds = Setting("PATIENCE_FUZZ_SECONDS", 0);
    // With a time limit alone the count is in effect unlimited; with neither setting there are 4
    // rounds.
    const int rounds = Setting("PATIENCE_FUZZ_ROUNDS", seconds > 0 ? INT_MAX : 4);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const auto goOn = [&](int number) {
      // Subtracting first keeps the comparison from overflowing, as first + rounds would when
      // rounds is INT_MAX. The clock is read between rounds, so a round that has begun runs to its
      // end even if time is up.
      return number - first < rounds && (seconds <= 0 || std::chrono::steady_clock::now() < end);
    };
    int number = first;
    for (; goOn(number); ++number) {
      m_random = RandomSource(number);
      m_damage.clear();
      // A sanitizer ends the process at its first finding, so a hunt says what it does as it goes.
      m_hunting = seconds > 0;
      if (m_hunting) Say(fmt::format("round {}", number));
      // Odd rounds play one flow and even rounds the other, so a round's number fixes its flow as
      // well as its seed.
      flow = number % 2 ? "modern" : "classic";
      try {
        round();
        // Quitting belongs to the round: what goes wrong while closing is then reported with this
        // round's damage. Exceptions that the game has collected are rethrown to take the same
        // path.
        game().Quit();
        for (const auto& text : game().TakeExceptions()) throw std::runtime_error(text);
      } catch (const std::exception& error) {
        ADD_FAILURE() << "round " << number << ": " << error.what() << m_damage;
        game().Quit();
        // Drops what is left over, so that the next round is not blamed for it.
        game().TakeExceptions();
      }
    }
    if (seconds > 0) fmt::print("rounds {} to {}\n", first, number - 1);
  }

  bool OneIn(int times) { return m_random.Range(0, times) == 0; }

  template <class All>
  auto OneOf(const All& all) {
    // Returns a copy, so the choice outlives changes to the container. The container must not be
    // empty, since there would be no element to point at; std::next lets it be a map as well as a
    // vector.
    return *std::next(all.begin(), m_random.Range(0, static_cast<int>(all.size())));
  }

  // Makes one to three edits. The position may equal the length, which keeps empty text valid:
  // erasing or copying there does nothing, and replacing appends. Position and digit run are
  // worked out anew for each edit because the one before may have changed the length.
  std::string Damaged(std::string text, std::string_view what) {
    for (int edits = m_random.Range(1, 4); edits > 0; --edits) {
      const size_t at = m_random.Range(0, static_cast<int>(text.size()) + 1);
      const size_t digitsEnd = std::min(text.find_first_not_of("0123456789", at), text.size());
      switch (m_random.Range(0, 6)) {
        case 0: text.resize(at); break;
        case 1: text.erase(at, m_random.Range(1, 12)); break;
        case 2: text.insert(at, text.substr(at, m_random.Range(1, 24))); break;
        // Half of the draws end here. A run of digits from the position on is replaced, and where
        // there is no digit the text is inserted: in {"id":26}, position 6 with -1 gives
        // {"id":-1}, while position 3 gives {"i-1d":26}.
        default: text.replace(at, digitsEnd - at, OneOf(kAwkwardTexts));
      }
    }
    return Noted(text, what);
  }

  /// Notes a value for the report of a failure.
  template <class T>
  T Noted(T value, std::string_view what) {
    // ForEachRound appends these notes to its failure message. During a hunt they are printed at
    // once as well, since the process may end before any report is made.
    m_damage += fmt::format("\n  {} = {}", what, value);
    if (m_hunting) Say(fmt::format("  {} = {}", what, value));
    return value;
  }

  int AwkwardNumber(std::string_view what) { return Noted(OneOf(kAwkwardNumbers), what); }

  void Play(int actions) {
    // Seeded from the round's generator, so the monkey's seed depends on the draws made before it.
    // Adding or removing a draw earlier in a round changes its play.
    lab::Monkey monkey(game(), m_random.Next());
    for (int i = 0; i < actions; ++i) monkey.Act();
  }

  void LaunchAndPlay(int actions) {
    game().Launch();
    Wait(3);
    Play(actions);
  }

  void InstallSeasoned(const std::string& hostFile = "{}") {
    Install(flow, hostFile);
    lab::StoreSeasonedPlayer();
  }

  // Set by ForEachRound before each round. A test that runs without rounds must set it before
  // calling InstallSeasoned.
  std::string flow;

 private:
  RandomSource m_random{0};
  std::string m_damage;
  bool m_hunting = false;
};

TEST_F(Fuzz, SavedGame) {
  Prefs().SetInt("TOTALWINCOUNT", 1);
  lab::LaunchQuietly(game());
  lab::PlaySpider(game(), 60);
  // Taken once from a game really played, then damaged afresh in each round, so damage does not
  // pile up from round to round.
  const std::string saved = Prefs().GetString("SaveSpider");
  ForEachRound([&] {
    Install();
    Prefs().SetString("SaveSpider", Damaged(saved, "SaveSpider"));
    LaunchAndPlay(20);
  });
}

TEST_F(Fuzz, StoredPreferences) {
  ForEachRound([&] {
    InstallSeasoned();
    lab::StoreNearlyWonSpiderGame();
    LaunchAndPlay(300);
    game().Quit();
    // The first session fills the preferences with what the game itself writes. Values are then
    // picked from this snapshot, so a key drawn twice is damaged from its original value and the
    // later result stands.
    const PrefValues stored = game().StoredPreferences();
    for (int i = 0; i < 10; ++i) {
      const auto [key, value] = OneOf(stored);
      // A file that another hand has written may hold any type under any key.
      const size_t type = OneIn(5) ? OneOf(std::vector<size_t>{0, 1, 2}) : value.index();
      const auto* text = std::get_if<std::string>(&value);
      Prefs().Set(key, type == 0   ? PrefValue(AwkwardNumber(key))
                       : type == 1 ? PrefValue(float(AwkwardNumber(key)))
                                   : PrefValue(Damaged(text ? *text : OneOf(kAwkwardTexts), key)));
    }
    LaunchAndPlay(300);
  });
}

// What the hunts have turned up, each once a fault.
TEST_F(Fuzz, StoredAndRemoteCountsAtTheirEnd) {
  flow = "modern";
  // The count of result screens since the last bonus box starts at this interval.
  InstallSeasoned(R"({"remote": {"resultBoxAppearInterval": 2147483647}})");
  lab::StoreNearlyWonSpiderGame();
  const std::vector<std::string> counts{"TOTALWINCOUNT",       "TOTALPLAYCOUNT",
                                        "TOTALWINRANDOMCOUNT", "TOTALPLAYRANDOMCOUNT",
                                        "STARCOUNT",           "EXP"};
  for (const auto& key : counts) Prefs().SetInt(key, INT_MAX);
  game().Launch();
  Wait(3);
  lab::ClosePrompts(game());
  lab::WinSpider(game());
  const auto atResult = [] { return IsOpen("ResultDialog"); };
  // Screens may come between the win and the result, so whichever of these buttons is there gets
  // tapped, once a round for at most 60 rounds.
  for (int second = 0; second < 60 && !game().WaitUntil(atResult, 1); ++second) {
    for (const char* button : {"Skip", "Continue", "Claim"}) game().TapButton(button);
  }
  ASSERT_TRUE(atResult());
  EXPECT_EQ(PlayerStorageMgr::S().countTimesOfResultBox(), INT_MAX);
  Play(300);
  game().Quit();
  // A count that went on past the limit would have wrapped to a negative number; these must stay
  // where they are through the win and the play after it.
  for (const auto& key : counts) EXPECT_EQ(Prefs().GetInt(key), INT_MAX) << key;
}

// A host may hand out every coin there is; the monkey's windfalls must then stop at the end too.
TEST_F(Fuzz, CoinsAtTheirEnd) {
  flow = "modern";
  InstallSeasoned();
  game().Launch();
  Wait(3);
  game().SendMessage({"addTapjoyCurrency", "2147483647"});
  Wait(1);
  lab::Monkey monkey(game(), 1);
  int before = 0;
  // Stops right after the first windfall, with before holding the coins from just ahead of it. The
  // limit of 5000 keeps the loop finite, and the assertion below tells the two endings apart.
  for (int i = 0; i < 5000 && monkey.LastAction() != "windfall"; ++i) {
    before = Prefs().GetInt("COIN");
    monkey.Act();
  }
  ASSERT_EQ(monkey.LastAction(), "windfall");
  // Without this, earlier spending could leave so much room that the windfall never met the limit.
  EXPECT_GT(before, INT_MAX - 3000);
  EXPECT_EQ(Prefs().GetInt("COIN"), INT_MAX);
}

TEST_F(Fuzz, RemoteValues) {
  ForEachRound([&] {
    InstallSeasoned(R"({"ads": "all"})");
    LaunchAndPlay(200);
    std::map<std::string, NativeValue> defaults;
    for (const auto& call : game().TakeCalls()) {
      if (call.method.starts_with("getGameFunctionSetting")) {
        // The game passes its own default with each question. That yields both the keys worth
        // answering and the type each expects: text is damaged, a bool is flipped, and anything
        // else becomes an awkward number.
        defaults[std::get<std::string>(call.args[0])] = call.args[1];
      }
    }
    for (int i = 0; i < 12; ++i) {
      const auto [key, value] = OneOf(defaults);
      const auto* text = std::get_if<std::string>(&value);
      game().hostFile().remote[key] = text ? NativeValue(Damaged(*text, key))
                                      : std::holds_alternative<bool>(value)
                                          ? NativeValue(!std::get<bool>(value))
                                          : NativeValue(double(AwkwardNumber(key)));
    }
    LaunchAndPlay(200);
  });
}

TEST_F(Fuzz, NativeMessages) {
  const std::string ad = R"({"token":"26-3","platform":"desktop"})";
  const std::vector<NativeMessage> samples{
      {"onRewardedVideoLoaded", ad},
      {"onRewardedVideoCompleted", ad},
      {"onRewardedVideoDismissed", ad},
      {"onInterstitialShown", ad},
      {"onInterstitialDismissed", ad},
      {"interstitialDidClose", ""},
      {"videoDismiss", "1"},
      {"moreDidRefresh", "3,2"},
      {"addTapjoyCurrency", "50"},
      {"onDataDidChange", R"({"key":"ab_code","ab_code":"1.2.8.1","attribution":{"network":"x"}})"},
      {"systemAlertDidDismiss", R"({"tag":"a","button":"b"})"},
      {"onFirebaseDynamicLink", R"({"url":"https://example.org","matchType":1})"},
      {"onFBFriends", R"([{"id":"1","name":"A"}])"},
      {"onVeltaShareResult", "1"},
      {"didReceiveNotification", "11300"},
      {"onConsentDismissWithResult", "1"}};
  ForEachRound([&] {
    InstallSeasoned();
    LaunchAndPlay(5);
    for (int i = 0; i < 40; ++i) {
      const NativeMessage sample = OneOf(samples);
      // One message in four goes out whole, so that handlers also run on sound input between
      // damaged ones. Names are left intact, for the damage is meant for the text.
      game().SendMessage({sample.name, i % 4 ? Damaged(sample.text, sample.name) : sample.text});
      Play(3);
    }
  });
}

TEST_F(Fuzz, ServerReplies) {
  HttpsServer server;
  ForEachRound([&] {
    const std::string reward = fmt::format(
        R"({{"item": {}, "id": 4, "bonus": [[1,10,1],[1,20,1],[1,30,1],[1,40,1],[1,50,1]]}})",
        OneOf(std::vector{1, 2}));
    // Listing 200 three times gives it three chances in seven, so that damaged bodies often arrive
    // under a successful status.
    const std::vector statuses{200, 200, 200, 204, 302, 404, 500};
    server.Answer("/user/info_data", {.status = Noted(OneOf(statuses), "query status"),
                                      .body = Damaged(reward, "query")});
    server.Answer("/user/get_reward",
                  {.status = OneOf(statuses), .body = Damaged(R"({"id": 4, "err": ""})", "claim")});
    InstallSeasoned(server.HostFile());
    LaunchAndPlay(60);
  });
}

TEST_F(Fuzz, HostFile) {
  const std::string sound = R"({"remote": {"GameOperationsLevel": 2, "wrate": "0,10,25,25,20"},
      "switches": ["fps", "TestButton"], "ads": "all",
      "answers": {"getAppVersion": "9.1.0", "getAdHeight": 90, "getSafeAreaBottom": 40, "hasMore": true,
                  "getMoreGames": "[{\"name\":\"A\"}]", "getSplashAdStatus": 1, "getAppOpenDays": 3}})";
  ForEachRound([&] {
    // Damage may make the host file unreadable, and then installing refuses it. Such a refusal is
    // a proper outcome if its message fits on one line; new damage is tried until a file is
    // accepted, so each round does reach the game.
    for (bool accepted = false; !accepted;) {
      try {
        InstallSeasoned(Damaged(sound, "host file"));
        accepted = true;
      } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), testing::Not(testing::HasSubstr("\n")));
      }
    }
    LaunchAndPlay(100);
  });
}

}  // namespace
}  // namespace patience
