/*
 * Checks the desktop host from two sides: the parser of options and host files, and a running host
 * that is driven through the bridge and ad calls. The parser tests turn each refusal into text and
 * compare it, and they move cases that could block or alter the process into a child. The tests on
 * the fixture give the host a JSON text, make calls, let time pass with Wait or Frame, and then
 * compare what was recorded: messages to the game, requests to the desktop and texts on screen.
 * Time has to pass before the comparison, because results arrive after the call that caused them.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/desktop/sqlite_preference_file.h"
#include "engine/io/asset_store.h"
#include "host/event_log.h"
#include "host/host_options.h"
#include "lab/look.h"
#include "lab/temp_folder.h"
#include "services/ads/facades/ts_ad.h"
#include "services/ads/facades/ts_cb.h"
#include "services/analytics/ts_sta.h"
#include "services/bridge/native_class.h"
#include "services/bridge/wn_jni.h"
#include "support/hosted_test.h"
#include "support/in_child.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// An empty string stands for arguments that were accepted, so one string matcher covers both
// outcomes. Only std::runtime_error is turned into text; an exception of another kind escapes and
// fails the test that called.
std::string FaultOf(const std::vector<std::string>& args) {
  try {
    HostOptions::Parse(args);
    return "";
  } catch (const std::runtime_error& fault) {
    return fault.what();
  }
}

/// Sets an environment variable, or unsets it, for as long as it lives.
class Variable {
 public:
  // Only the pointer to the name is kept, so the name has to outlive the object, as a string
  // literal does.
  Variable(const char* name, const char* value) : m_name(name) {
    // The old value is copied before the change, since setenv may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) m_old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left behind as an empty one.
  ~Variable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

 private:
  const char* m_name;
  // Empty when the variable was not set, which differs from a variable set to an empty string.
  std::optional<std::string> m_old;
};

TEST(HostOptions, AFaultIsOneLineThatNamesIt) {
  // The line break inside the value comes out as a space, which keeps the fault on one line.
  EXPECT_THAT(FaultOf({"--flow", "new\nest"}), HasSubstr("--flow: new est"));
  EXPECT_THAT(FaultOf({"--size", "640"}), HasSubstr("--size"));
  EXPECT_THAT(FaultOf({"--size", "0x1066"}), HasSubstr("--size"));
  EXPECT_THAT(FaultOf({"--speed"}), HasSubstr("--speed"));
  // Arguments that fit no option are gathered into one fault, in the order given, instead of
  // stopping at the first.
  EXPECT_THAT(FaultOf({"--aaa", "--bbb", "ccc"}), HasSubstr("not expected: --aaa --bbb ccc"));
  EXPECT_THAT(FaultOf({"--host", "/absent.json"}), HasSubstr("cannot be read"));
  for (const char* option : {"--flow", "--size", "--data-dir", "--host"}) {
    // An option that lacks its value must not swallow the option after it, or a request for help
    // would become a folder or file name.
    EXPECT_THAT(FaultOf({option, "--help"}),
                HasSubstr(Format("{0}: --help is another option", option)));
  }
  // The expected text has 53 characters. Comparing up to 80 therefore also proves that the fault
  // ends there and does not repeat the name of 5000 letters.
  EXPECT_EQ(FaultOf({"--data-dir", "/tmp/" + std::string(5000, 'a')}).substr(0, 80),
            "--data-dir: the name is longer than the system allows");

  const TempFolder folder;
  // Pairs a host file's text with words its fault must contain. The map runs them sorted by text,
  // not in the order written. Numbers such as 1e400 are well-formed JSON but exceed a double,
  // which ends near 1.8e308, so they get a fault of their own that names the key, and the section
  // when there is one.
  for (const auto& [text, named] : std::map<std::string, std::string>{
           {"{", "not valid JSON"},
           {"[]", "object"},
           {R"({"remot": {}})", "remot"},
           {R"({"remote": {"key": []}})", "key"},
           {R"({"remote": {"a": {}, "GameOperationsLevel": -1e400}})",
            R"(: "GameOperationsLevel" in "remote" holds a number out of range)"},
           {R"({"switches": [{"a": 1e400}]})",
            R"(: "a" in "switches" holds a number out of range)"},
           {R"([[1], [2e400]])", ": it holds a number out of range"},
           {R"({"switches": [1]})", "switches"},
           {R"({"ads": "some"})", "ads"},
           {R"({"server": "ftp://x"})", "server"},
           {R"({"ca_file": "absent.pem"})", "ca_file"},
           {R"({"answers": {"needConsent": "yes"}})", "needConsent"},
           {R"({"answers": {"cacheCount": 3000000000}})", "cacheCount"},
           {R"({"answers": {"noSuchMethod": 1}})", "noSuchMethod"}}) {
    EXPECT_THAT(FaultOf({"--host", folder.Write("host.json", text)}), HasSubstr(named));
  }
}

TEST(HostOptions, OnlyAWholeRegularFileOfModestSizeIsAHostFile) {
  const TempFolder folder;
  const auto pipe = folder.Path() / "pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto large = folder.Write("large.json", "");
  // One byte above the limit: 16 << 20 is 16,777,216. Growing the file by its size alone avoids
  // writing that much data.
  std::filesystem::resize_file(large, (16 << 20) + 1);
  // The part before the NUL is a valid host file by itself, so a reader that stopped at the NUL
  // would accept it. The NUL is appended as a character because a plain literal converted to a
  // string would end there.
  const auto cut = folder.Write("cut.json", std::string(R"({"ads": "all"})") + '\0' + "}garbage");
  for (const auto& [file, named] : std::vector<std::pair<std::filesystem::path, std::string>>{
           {pipe, "not a regular file"},
           {"/dev/zero", "not a regular file"},
           {large, "larger than 16 MiB"},
           {cut, "NUL"}}) {
    // Opening a pipe that nobody writes to can wait forever, and /dev/zero has no end, so these
    // attempts run in a child and not in the test's own process.
    EXPECT_THAT(InChild([&] { return FaultOf({"--host", file}); }), HasSubstr(named)) << file;
  }
}

TEST(HostOptions, ADataFolderMayHoldOnlyFilesAndFolders) {
  const TempFolder folder;
  folder.Write("preferences.db", "");
  folder.Write("WebCache/a", "");
  // The pipe takes the event log's name, so the fault has to come from looking at the kind of each
  // entry, not from an unfamiliar name.
  ASSERT_EQ(mkfifo((folder.Path() / "events.log").c_str(), 0600), 0);
  EXPECT_THAT(InChild([&] {
                return FaultOf({"--data-dir", folder.Path()});
              }),
              HasSubstr("events.log is not a regular file"));
  std::filesystem::remove(folder.Path() / "events.log");
  std::filesystem::remove(folder.Path() / "preferences.db");
  // A link is judged by what it leads to. This one ends at a character device and is refused like
  // the device itself.
  std::filesystem::create_symlink("/dev/zero", folder.Path() / "preferences.db");
  EXPECT_THAT(FaultOf({"--data-dir", folder.Path()}),
              HasSubstr(": preferences.db is not a regular file"));
  std::filesystem::remove(folder.Path() / "preferences.db");
  // A link to itself can never be resolved, so looking at it fails, and the fault carries the
  // system's reason.
  std::filesystem::create_symlink("preferences.db", folder.Path() / "preferences.db");
  EXPECT_THAT(FaultOf({"--data-dir", folder.Path()}),
              HasSubstr(": preferences.db cannot be looked at: Too many levels of symbolic links"));
  std::filesystem::remove(folder.Path() / "preferences.db");
  std::filesystem::create_symlink(folder.Path() / "absent", folder.Path() / "preferences.db");
  EXPECT_EQ(FaultOf({"--data-dir", folder.Path()}), "") << "a link to nothing is no device";
  std::filesystem::remove(folder.Path() / "preferences.db");
  // The folder WebCache and its file are still there, which shows that subfolders are accepted.
  EXPECT_EQ(FaultOf({"--data-dir", folder.Path()}), "");
}

TEST(HostOptions, WithoutHomeTheAccountsHomeHoldsTheProgressElseNothingDoes) {
  // Both variables could name a data folder, so both are removed to leave the account's entry as
  // the only source. They come back when the test ends, also after a skip or a failed assertion.
  const Variable home("HOME", nullptr), data("XDG_DATA_HOME", nullptr);
  // The entry lies in storage that a later getpwuid call may overwrite, so it is used up before
  // the search for a free id below.
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(HostOptions::Parse({}).DataFolder(),
            std::filesystem::path(account->pw_dir) / ".local/share/patience");

  // Skipping leaves the test here, so the check above runs for every account and the rest only for
  // root.
  if (getuid() != 0) GTEST_SKIP() << "only root can take on an account that nobody has";
  // The search goes upward from this id until one has no account entry.
  uid_t stranger = 54321;
  while (getpwuid(stranger)) ++stranger;
  // Once root has given up its id with setuid it cannot take it back, so this happens in a child.
  // The child inherits the environment without HOME. If parsing succeeds, the folder's name is
  // returned and shows up in the failure.
  EXPECT_THAT(InChild([&] {
                if (setuid(stranger) != 0) return std::string("cannot become a stranger");
                try {
                  return HostOptions::Parse({}).DataFolder().string();
                } catch (const std::runtime_error& fault) {
                  return std::string(fault.what());
                }
              }),
              HasSubstr("no home folder"));
}

class TheHost : public HostedTest {
 protected:
  // The first wait lets the button appear before it is looked up, and the second lets the tap take
  // effect. A missing button makes value() throw, which fails the test at this point.
  void TapButton(const char* name) {
    Wait(0.5f);
    Tap(lab::FindButton(name).value().at);
    Wait(0.1f);
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& seen : lab::VisibleTexts()) texts.push_back(seen.text);
    return texts;
  }
};

TEST_F(TheHost, AnswersFromItsFileAndFailsAnUnknownMethod) {
  Host(R"({"answers": {"getAppVersion": "9.1.0", "getAdHeight": 50}, "switches": ["fps"]})");
  EXPECT_EQ(WnJni::GetAppVersion(), "9.1.0");
  EXPECT_EQ(WnJni::GetAdHeight(), 50);
  EXPECT_TRUE(WnJni::IsTestOn("fps"));
  // A switch that the host file does not list is off.
  EXPECT_FALSE(WnJni::IsTestOn("TestButton"));
  // The host file gives no country, so this is the host's own default.
  EXPECT_EQ(WnJni::GetCountryCode(), "DE");
  // Unknown names throw instead of yielding a default, so a misspelt method cannot pass unnoticed.
  EXPECT_THROW(kNativeDevice.Call("noSuchMethod"), std::runtime_error);
  EXPECT_THROW(kNativeShare.Call("doInitSdk"), std::runtime_error);
}

TEST_F(TheHost, KeepsTheDeviceIdAndCountsOpenDays) {
  const std::string id = WnJni::GetDeviceId();
  // Each round is one start of the game. The start repeated on the 12th adds nothing, so the days
  // are 12, 14 and 15, three in all. The gap at the 13th breaks the run, which leaves 14 and 15,
  // two in a row.
  for (const int day : {12, 12, 14, 15}) {
    SetClock(DateTime(2025, 1, day, 9));
    Host("{}");
    TsSta::Start("app");
  }
  EXPECT_EQ(WnJni::GetDeviceId(), id);
  EXPECT_EQ(TsSta::GetAppOpenDays(), 3);
  EXPECT_EQ(TsSta::GetAppOpenDaysCont(), 2);
}

TEST_F(TheHost, AVideoPaysOnlyWhenWatchedToItsEnd) {
  TsAd::ShowVideoOnly("token");
  // Nothing is reported from within the call itself; the messages follow as time passes.
  EXPECT_THAT(TakeMessages(), IsEmpty());
  // The two waits enclose the video's end: it still plays after 2.9 seconds and is over after 3.2.
  Wait(2.9f);
  EXPECT_TRUE(TsAd::IsAdPresent());
  Wait(0.3f);
  // The completion comes before the dismissal, and the 1 in videoDismiss marks a video that was
  // watched. The last message reports that the next video is in stock.
  EXPECT_THAT(TakeMessages(),
              ElementsAre("pause", "onRewardedVideoShown", "resume", "onRewardedVideoCompleted",
                          "onRewardedVideoDismissed", "videoDismiss 1", "onRewardedVideoLoaded"));

  TsAd::ShowVideoOnly("token");
  TapButton("Close");
  // Closed early, the same sequence lacks the completion and ends in videoDismiss 0, so nothing is
  // paid.
  EXPECT_THAT(TakeMessages(),
              ElementsAre("pause", "onRewardedVideoShown", "resume", "onRewardedVideoDismissed",
                          "videoDismiss 0", "onRewardedVideoLoaded"));
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(TheHost, EveryFullScreenShowEndsWithItsClosingMessages) {
  Host(R"({"ads": "all"})");
  TsAd::ShowADMobInterstitialOnly("token", "fullscreen_0");
  // Asked for while the first ad is still up, the second waits its turn: its show message follows
  // the first ad's dismissal. Back closes the first, and the second runs out by itself. One pause
  // and one resume enclose both, so the game does not wake between them.
  TsCB::ShowInterstitial("house");
  Wait(0.2f);
  Back();
  Wait(3.3f);
  EXPECT_THAT(TakeMessages(), ElementsAre("pause", "onInterstitialShown", "onInterstitialDismissed",
                                          "onInterstitialLoaded", "interstitialDidShow house",
                                          "resume", "interstitialDidClose house"));

  Host(R"({"ads": "none"})");
  // With no ad in stock nothing is shown or loaded, yet the game still gets its resume and a
  // dismissal with 0, so it is not left waiting.
  TsAd::ShowVideoOnly("token");
  Wait(0.1f);
  EXPECT_THAT(TakeMessages(),
              ElementsAre("pause", "resume", "onRewardedVideoDismissed", "videoDismiss 0"));
}

TEST_F(TheHost, ByDefaultOnlyVideosAreInStock) {
  TsAd::Launch();
  WnJni::ShowAD(true, false, "token", 0);
  Wait(0.1f);
  EXPECT_THAT(TakeMessages(), ElementsAre("onRewardedVideoLoaded"));
  EXPECT_TRUE(TsAd::HasAdWithGrades(1, "rewardedvideo_0"));
  EXPECT_EQ(TsAd::AdCacheCount(TsAd::AdType::Interstitial), 0);
  EXPECT_EQ(WnJni::GetAdHeight(), 0);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(TheHost, ABigBannerHangsFromItsTopEdgeAndCanBeResumed) {
  Host(R"({"ads": "all"})");
  // The banner's centre is 100 + 400 / 2 = 300 across. With its top edge at 866 and a height of
  // 200, the centre is 766 above the foot, which is 300 from the top of a screen 1066 high.
  TsAd::ShowBbanner("token", 100, 866, 400, 200, "bbanner_0", true);
  // Hidden without cleaning, the banner returns on resume, and the second round finds it. Hidden
  // with cleaning, it is gone for good, and the resume that follows brings nothing back.
  for (const bool clean : {false, true}) {
    Frame();
    ASSERT_TRUE(Scene::Find("HostBanner"));
    EXPECT_LT(glm::distance(lab::PointOf(*Scene::Find("HostBanner")), Vec2(300, 300)), 1);
    TsAd::HideBbanner("bbanner_0", clean);
    Frame();
    EXPECT_FALSE(Scene::Find("HostBanner"));
    TsAd::ResumeBbanner("bbanner_0", "");
  }
  Frame();
  EXPECT_FALSE(Scene::Find("HostBanner"));
}

TEST_F(TheHost, TheConsentQuestionIsAskedOnceWhateverTheAnswer) {
  Host(R"({"answers": {"needConsent": true}})");
  std::vector<bool> answers;
  TsAd::eventConsentDimiss->Add(&canvas, [&](bool consent) { answers.push_back(consent); });
  ASSERT_TRUE(TsAd::NeedConsent());
  TsAd::ShowConsent();
  TapButton("Decline");
  EXPECT_THAT(answers, ElementsAre(false));
  // A refusal counts as an answer too, so the question is not due again.
  EXPECT_FALSE(TsAd::NeedConsent());
}

TEST_F(TheHost, NotifiesOnlyAPlayerWhoIsAway) {
  // The arguments are text, title, seconds and id. The first falls due while the player is present
  // and is dropped. The second and third share id 2, so the later one replaces the earlier. The
  // one with id 3 is cancelled. What remains is due after 4 seconds, within the absence from 2 to
  // 5.
  WnJni::SetNotification("seen", "", 1, 1);
  WnJni::SetNotification("replaced", "", 3, 2);
  WnJni::SetNotification("due", "Title", 4, 2);
  WnJni::SetNotification("cancelled", "", 3, 3);
  WnJni::CancelNotification(3);
  Wait(2);
  Pause();
  Wait(3);
  EXPECT_THAT(desktop.requests, ElementsAre("notify Title: due"));
}

TEST_F(TheHost, OpensOnlyWebAndMailAddressesAndSharesByTheClipboard) {
  // Only the last address is opened. The others have a different scheme or none, lack a host or a
  // recipient, or hold a line break.
  for (const char* address : {"file:///etc/passwd", "--help", "https://", "https:///store",
                              "mailto:?subject=x", "https://a.example/\n", "mailto:a@b.example"}) {
    WnJni::OpenURL(address);
  }
  WnJni::GotoRateApp();
  kNativeShare.Call("shareViaOS", "Play!", "", "");
  Frame();
  EXPECT_THAT(desktop.requests, ElementsAre("open mailto:a@b.example", "copy Play!"));
  EXPECT_THAT(TakeMessages(), ElementsAre("pause", "resume", "onVeltaShareResult true"));
  EXPECT_THAT(Texts(), ElementsAre(Tr("HostNoAddress"), Tr("HostCopied")));
  Wait(4);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(TheHost, ThePrivacyStatementComesWithTheGameUnlessTheHostFileNamesAPage) {
  WnJni::ShowPrivacyPolicy();
  Frame();
  ASSERT_THAT(desktop.requests, ElementsAre(StartsWith("open file:///")));
  // The prefix taken off ends in two slashes, so the third stays as the root of an absolute path.
  const std::string file = desktop.requests[0].substr(std::string_view("open file://").size());
  EXPECT_EQ(file, std::filesystem::absolute(Assets().Root() / "pages/privacy.html"));
  const auto statement = ReadWholeFile(file);
  ASSERT_TRUE(statement);
  // The names come from the constants that the code uses, so renaming a file means changing every
  // language's page as well.
  for (const std::string_view kept : {SqlitePreferenceFile::kFileName, EventLog::kFileName}) {
    EXPECT_THAT(*statement, HasSubstr(kept)) << "it names what the game keeps";
  }

  // Every other language has its own, which names the same files.
  for (const std::string& language : Languages().Languages()) {
    // English was checked above; its page is the one without a tag in its name.
    if (language == "English") continue;
    SCOPED_TRACE(language);
    Languages().SetLanguage(language);
    desktop.requests.clear();
    WnJni::ShowPrivacyPolicy();
    Frame();
    const std::string tag = Languages().CurrentLanguageTag();
    // The tag picks the page: a tag of fr would give pages/privacy.fr.html.
    const auto own =
        std::filesystem::absolute(Assets().Root() / fmt::format("pages/privacy.{}.html", tag));
    ASSERT_THAT(desktop.requests, ElementsAre("open file://" + own.string()));
    const auto page = ReadWholeFile(own);
    ASSERT_TRUE(page);
    EXPECT_THAT(*page, HasSubstr(fmt::format(R"(<html lang="{}">)", tag)));
    for (const std::string_view kept : {SqlitePreferenceFile::kFileName, EventLog::kFileName}) {
      EXPECT_THAT(*page, HasSubstr(kept));
    }
  }

  desktop.requests.clear();
  Host(R"({"addresses": {"privacy": "https://a.example/privacy"}})");
  WnJni::ShowPrivacyPolicy();
  Frame();
  EXPECT_THAT(desktop.requests, ElementsAre("open https://a.example/privacy"));
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(TheHost, StorageTroubleStaysOnScreenUntilClosed) {
  Application::eventStorageTrouble->Raise("The disk is full.");
  // Longer than the notices after sharing last, which are gone within 4 seconds.
  Wait(10);
  EXPECT_THAT(Texts(), ElementsAre("The disk is full."));
  TapButton("Close");
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(TheHost, TheEventLogIsWrittenOnlyToAFile) {
  const auto log = Application::DataFolder() / EventLog::kFileName;
  std::filesystem::remove(log);
  // Opening a pipe for writing normally blocks until something reads from it, so a log that opened
  // its file by name alone would hang here.
  ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
  alarm(10);  // a wait for a reader ends the test
  TsSta::OnUserData("{}");
  // Cancels the alarm, whose signal would otherwise end the process during a later test.
  alarm(0);
  EXPECT_TRUE(std::filesystem::is_fifo(log));
}

TEST_F(TheHost, TheEventLogStaysSmall) {
  // About 1.5 million bytes of data, 300 times 5000, pushed through the log.
  for (int i = 0; i < 300; ++i) TsSta::OnUserData(std::string(5000, 'x'));
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(Application::DataFolder())) {
    bytes += file.file_size();
  }
  // More than one full file shows that older events outlive a change of file, and the upper limit
  // shows that they do not pile up. The sum covers the whole data folder, so other files in it
  // count towards the limit as well.
  EXPECT_GT(bytes, EventLog::kMaxFileBytes);
  EXPECT_LE(bytes, 2 * EventLog::kMaxFileBytes);
}

}  // namespace
}  // namespace patience
