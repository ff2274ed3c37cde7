#include <nlohmann/json.hpp>

#include "app/windowed_game.h"
#include "gameflow/game_mgr.h"
#include "gameflow/win/win_ani3d_events.h"
#include "lab/bench/figures.h"
#include "lab/look.h"
#include "lab/rig.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

using Samples = std::vector<double>;

/// Works the game in its window, and keeps what each drawn frame cost.
class Meter {
 public:
  explicit Meter(const HostOptions& options) : m_game(options, false) {}

  /// The costs of the frames drawn while `play` runs.
  Samples Record(const Action& play) {
    m_frames.clear();
    play();
    return m_frames;
  }
  const Samples& Logic() const { return m_logic; }

  void Step() {
    if (Application::IsQuitting()) throw std::runtime_error("the game quit");
    const auto cost = m_game.Run().Step();
    if (!cost.drawn) return;
    m_frames.push_back(1e3 * (cost.logic + cost.drawing));
    m_logic.push_back(1e3 * cost.logic);
  }
  void Wait(double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Step();
  }
  void Push(InputEvent::Type type, Vec2 at) {
    m_game.Run().engine().PushInput({type, Flipped(at)});
    Step();
  }
  void Tap(Vec2 at) {
    Push(InputEvent::Type::Press, at);
    Push(InputEvent::Type::Release, at);
  }
  void Tap(std::string_view button) {
    const auto found = FindButton(button);
    if (!found)
      throw std::runtime_error(
          fmt::format("no tap reaches the button {} on {}", button, Join(OpenScreens(), " ")));
    Tap(found->at);
    Wait(0.7);
  }
  /// Holds the pointer down along a path, given for each frame.
  void Carry(int frames, const std::function<Vec2(float progress)>& path) {
    Push(InputEvent::Type::Press, path(0));
    for (int i = 1; i <= frames; ++i) Push(InputEvent::Type::Move, path(float(i) / frames));
    Push(InputEvent::Type::Release, path(1));
  }

 private:
  WindowedGame m_game;
  Samples m_frames;
  Samples m_logic;
};

void DealAgain(Meter& meter) {
  GameMgr::S().RestartGame(false);
  meter.Wait(2);
  meter.Tap(PilesInPlay().at("stock").at);
  meter.Wait(1);
}

void DragACard(Meter& meter) {
  const Vec2 card = PilesInPlay().at("column4").cards.back().at;
  meter.Carry(240, [&](float t) {
    return card + Vec2(std::sin(t * 4 * kPi), 1 - std::cos(t * 4 * kPi)) * 200.f;
  });
}

std::vector<std::string> TextsOn(std::string_view screen) {
  std::vector<std::string> texts;
  for (const SeenText& text : VisibleTexts()) {
    if (text.screen == screen) texts.push_back(text.text);
  }
  return texts;
}

/// Counts the frames drawn, and how often the top bar's labels (the clock) changed meanwhile. Only
/// the game's own work is charged to it, not the looking.
Figures WatchAStillTable(Meter& meter) {
  constexpr double kSeconds = 5;
  std::clock_t looking = 0;
  const auto look = [&] {
    const std::clock_t before = std::clock();
    auto texts = TextsOn("TopPanel");
    looking += std::clock() - before;
    return texts;
  };
  int changes = 0, drawn = 0;
  auto shown = look();
  const std::clock_t before = std::clock();
  for (const double end = Time::RealNow() + kSeconds; Time::RealNow() < end;) {
    if (meter.Record([&] { meter.Step(); }).empty()) continue;
    ++drawn;
    auto now = look();
    if (now != shown) ++changes;
    shown = std::move(now);
  }
  const double processor = double(std::clock() - before - looking) / CLOCKS_PER_SEC;
  return {{"frames_drawn_a_second", Rounded(drawn / kSeconds)},
          {"label_changes_a_second", Rounded(changes / kSeconds)},
          {"percent_of_a_core", Rounded(100 * processor / kSeconds)}};
}

/// Those that stand over the game without sliding in.
bool IsSystemPanel(eUIClassName id) {
  return NameOf(id).starts_with("Pause") || id == eUIClassName::ADBreakPanel;
}

/// Opens a screen the way the game does for its kind.
void OpenScreen(eUIClassName id) {
  UIMgr& ui = *UIMgr::current();
  if (!NameOf(id).ends_with("Panel")) {
    ui.OpenUIDialog(id);
  } else {
    ui.OpenUIPanel(id, {}, IsSystemPanel(id));
  }
}

void CloseScreen(eUIClassName id) {
  UIMgr& ui = *UIMgr::current();
  if (ui.GetOpenedDialogByName(id)) return ui.CloseUIDialog(id);
  ui.CloseUIPanel(id, true, IsSystemPanel(id));
}

/// The longest frame of each screen's first opening, the opening itself counted in: for those
/// that the launch opens, the longest frame while the table first shows.
Figures OpenScreensOnce(Meter& meter, const std::vector<std::string>& openAtLaunch,
                        double longestTableFrame) {
  constexpr double kSecondsToSettle = 0.7;
  Figures longest;
  for (const std::string& screen : openAtLaunch) longest[screen] = Rounded(longestTableFrame);
  for (int number = 1; number < static_cast<int>(eUIClassName::END); ++number) {
    const auto id = static_cast<eUIClassName>(number);
    const std::string name(NameOf(id));
    if (name.empty() || id == eUIClassName::TutorialDoneDialog || longest.contains(name)) continue;
    const auto before = UIMgr::current()->OpenScreens();
    const Stopwatch opening;
    OpenScreen(id);
    const double openingCost = opening.Milliseconds();
    Samples frames = meter.Record([&] { meter.Wait(kSecondsToSettle); });
    if (frames.empty()) frames.push_back(0);
    frames.front() += openingCost;
    longest[name] = Rounded(Percentile(frames, 1));
    for (int wait = 0; wait < 5 && IsOpen("BlockPanel"); ++wait) meter.Wait(kSecondsToSettle);
    // Whatever it opened in turn goes too, last opened first.
    for (int round = 0; round < 3; ++round) {
      const auto open = UIMgr::current()->OpenScreens();
      for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
        if (!before.contains(screen->first)) CloseScreen(screen->first);
      }
      Time::SetScale(1);  // an advert's break stops the time until its panel is tapped
      meter.Wait(kSecondsToSettle);
    }
    // A screen closed before the end of its show may still hold the input blocker.
    while (IsOpen("BlockPanel")) UIMgr::current()->TriggerBlockPanel(false);
  }
  return longest;
}

void BrowseTheBag(Meter& meter) {
  constexpr int kSwipesToTheEnd = 8;
  const Vec2 low = Screen::Size() * Vec2(0.5f, 0.75f), high = Screen::Size() * Vec2(0.5f, 0.35f);
  for (const char* page : {"Backgrounds", "CardBacks", "CardFaces", "WinAnimations"}) {
    meter.Tap(page);
    for (int swipe = 0; swipe < kSwipesToTheEnd; ++swipe) {
      meter.Carry(20, [&](float t) { return Lerp(low, high, t); });
      meter.Wait(0.2);
    }
  }
}

Samples PlayWinAnimation(Meter& meter, const Prefab& prefab, float speed) {
  Time::SetScale(speed);
  const Ref<Node> animation = Instantiate(prefab);
  animation->Require<WinAni3dEvents>().SetAniFinishedCallback([=](auto&) { animation->Destroy(); });
  const Samples frames = meter.Record([&] {
    while (animation) meter.Step();
  });
  Time::SetScale(1);
  return frames;
}

/// The frames of the act that costs most, and its place in the order of the acts.
std::pair<Samples, int> PlayHeaviestWinAnimation(Meter& meter) {
  constexpr float kSurveySpeed = 16;
  UIMgr::current()->CloseGamePanel(eUIClassName::SpiderGamePanel);  // a win clears the table
  const auto& acts = ResMgr::S().m_prefabWinAnimations;
  std::map<double, int> byCost;
  for (int act = 0; act < int(acts.size()); ++act) {
    byCost[Percentile(PlayWinAnimation(meter, acts[act], kSurveySpeed), 0.5)] = act;
  }
  const int heaviest = byCost.rbegin()->second;
  return {PlayWinAnimation(meter, acts[heaviest], 1), heaviest};
}

void StartGames(Meter& meter, int count) {
  for (int i = 0; i < count; ++i) {
    GameMgr::S().ClearGame();
    GameMgr::S().EnterMainMenu(true);
    meter.Step();
  }
}

}  // namespace

Figures MeasureGame(const HostOptions& options) {
  const Stopwatch sinceStart;
  Meter meter(options);
  const Samples loading = meter.Record([&] {
    while (!IsOpen("SpiderGamePanel")) meter.Step();
  });
  Figures all;
  all["start"]["launch_to_table_ms"] = Rounded(sinceStart.Milliseconds());
  const std::vector<std::string> openAtLaunch = OpenScreens();
  // The table's screens opened in the last of those frames, and show in the next ones.
  Samples tableShowing = meter.Record([&] { meter.Wait(0.7); });
  if (!loading.empty()) tableShowing.push_back(loading.back());
  meter.Wait(1.3);

  all["frame"]["dealing"] = FrameFigures(meter.Record([&] { DealAgain(meter); }));
  all["frame"]["dragging"] = FrameFigures(meter.Record([&] { DragACard(meter); }));
  meter.Wait(0.5);
  all["idle"]["still_table"] = WatchAStillTable(meter);
  all["frame"]["first_opening_ms"] =
      OpenScreensOnce(meter, openAtLaunch, Percentile(tableShowing, 1));
  meter.Tap("Bag");
  all["frame"]["scrolling_the_bag"] = FrameFigures(meter.Record([&] { BrowseTheBag(meter); }));
  meter.Tap("Close");
  all["memory"]["after_browsing_mb"] = ResidentMegabytes();
  const auto [winFrames, heaviestAct] = PlayHeaviestWinAnimation(meter);
  all["frame"]["heaviest_win_animation"] = FrameFigures(winFrames);
  all["frame"]["heaviest_win_animation"]["act"] = heaviestAct;
  all["frame"]["game_logic"] = FrameFigures(meter.Logic());

  StartGames(meter, 100);
  all["memory"]["after_100_games_mb"] = ResidentMegabytes();
  StartGames(meter, 900);
  all["memory"]["after_1000_games_mb"] = ResidentMegabytes();
  return all;
}

}  // namespace patience::lab
