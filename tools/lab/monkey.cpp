/*
 * Plays the game with random input and checks after each action that it is still sound.
 * `PlayAtRandom` launches the game and calls `Act`, which draws a habit by weight, carries it out
 * and ends in `Check`. Now and then `Escape` must find a table again, which shows that play hasn't
 * run into a dead end. Faults travel as exceptions up to `PlayAtRandom`, which prints the seed,
 * the step and the last action.
 */
#include "lab/monkey.h"

#include <numeric>

#include "engine/scene/scene.h"
#include "engine/ui/pointer_area.h"
#include "lab/commands.h"
#include "lab/solitaire_play.h"
#include "lab/spider_play.h"
#include "spider/rules/board/spider_info.h"
#include "spider/spider_table.h"
#include "spider_solver/solver.h"

namespace patience::lab {
namespace {

constexpr int kActionsBetweenEscapes = 200;
constexpr int kTriesToEscape = 400;
// Seconds that the cards get to add up again before `Check` calls one lost or doubled.
constexpr float kLongestAnimation = 12;

/// Whether the table holds whole decks: every rank of a suit equally often.
bool CardsAddUp(const Piles& piles) {
  std::map<std::string, int> counts;
  std::map<char, int> suitTotals;
  int total = 0;
  for (const auto& [name, pile] : piles) {
    for (const SeenCard& card : pile.cards)
      ++counts[card.card], ++suitTotals[card.card.back()], ++total;
  }
  if (total == 0) return true;  // no table, or one that a win has cleared
  if (!piles.contains("completed")) return total == 52 && counts.size() == 52;
  // A suit's cards must spread evenly over 13 ranks. With 104 spades each rank has 8, and 8 * 13 =
  // 104; if an ace turns into a king, the total stays, but 7 * 13 = 91 gives it away.
  return total == 104 && std::ranges::all_of(counts, [&](const auto& entry) {
           return entry.second * 13 == suitTotals[entry.first.back()];
         });
}

bool TimeRuns() { return Time::Scale() > 0 && !Application::IsPaused(); }

// The challenge's date is a banner over a table that is still in play, not a dialog.
bool IsOverlay(const std::string& screen) {
  return (screen.ends_with("Dialog") && screen != "DailyChallengeDateDialog") ||
         screen == "BlockPanel";
}

/// A dealt table with its bar, and nothing over either.
bool IsAtATable() {
  const auto open = OpenScreens();
  const Piles piles = PilesInPlay();
  const bool dealt =
      std::ranges::any_of(piles, [](auto& pile) { return !pile.second.cards.empty(); });
  // The tutorial's "TextDialog" counts as a table although its name marks it as an overlay;
  // otherwise no overlay may be open and the "Hint" button must be found.
  return dealt && TimeRuns() &&
         (IsOpen("TextDialog") || (std::ranges::none_of(open, IsOverlay) && FindButton("Hint")));
}

}  // namespace

void Monkey::Act() {
  struct Habit {
    const char* name;
    int weight;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {
      {"button", 330, &Monkey::TapAButton},
      {"card", 200, &Monkey::TapACard},
      {"carry", 80, &Monkey::CarryACard},
      {"stray tap", 90, &Monkey::TapAnywhere},
      {"stray drag", 50, &Monkey::DragAnywhere},
      {"hold", 15, &Monkey::HoldAButton},
      {"wait", 160, &Monkey::Linger},
      {"back", 20, &Monkey::PressBack},
      {"away", 15, &Monkey::GoAway},
      {"type", 10, &Monkey::TypeSomething},
      {"clock", 4, &Monkey::MoveTheClock},
      {"relaunch", 3, &Monkey::Relaunch},
      {"play well", 20, &Monkey::PlayWell},
      {"windfall", 3, &Monkey::ComeIntoMoney},
  };
  // The weights add up to 1000, and `Range` leaves out its upper end, so the search below must
  // find a habit. A draw of 540 falls to 210 after "button", to 10 after "card" and to -70 at
  // "carry", which is chosen.
  int draw = m_random.Range(0, std::transform_reduce(std::begin(kHabits), std::end(kHabits), 0,
                                                     std::plus(), std::mem_fn(&Habit::weight)));
  const Habit& habit =
      *std::ranges::find_if(kHabits, [&](auto& h) { return (draw -= h.weight) < 0; });
  // Set before the habit runs, so that a failure inside it is reported under its name.
  m_lastAction = habit.name;
  (this->*habit.act)();
  Check();
}

void Monkey::Escape() {
  m_lastAction = "looking for a table";
  for (int tries = 0; !IsAtATable(); ++tries) {
    // Each try waits half a second, so the game gets at least 200 virtual seconds to come back to
    // a table.
    if (tries == kTriesToEscape) throw std::runtime_error("no way back to a table");
    TapAWayOut();
    m_driver.Wait(0.5f);
    Check();
  }
}

std::vector<Vec2> Monkey::CardPoints() {
  std::vector<Vec2> points;
  for (const auto& [name, pile] : PilesInPlay()) {
    // An empty pile offers its own place, so that cards can be dropped there and an empty stock
    // can be tapped.
    points.push_back(pile.cards.empty() ? pile.at : pile.cards.back().at);
    for (const SeenCard& card : pile.cards) {
      // The last card of a column comes up twice when it is face up, which makes it a likelier
      // pick.
      if (card.up && name.starts_with("column")) points.push_back(card.at);
    }
  }
  // `OneOf` needs at least one element, so the list must not stay empty when no table is open.
  if (points.empty()) points.push_back(Anywhere());
  return points;
}

Vec2 Monkey::ButtonPoint() {
  const auto buttons = ReachableButtons();
  return buttons.empty() ? Anywhere() : OneOf(buttons).at;
}

void Monkey::TapAButton() {
  m_driver.Tap(ButtonPoint());
  if (Chance(0.8f)) m_driver.Wait(0.4f);
}
void Monkey::TapACard() { m_driver.Tap(OneOf(CardPoints())); }
void Monkey::TapAnywhere() { m_driver.Tap(Anywhere()); }
void Monkey::DragAnywhere() { m_driver.Drag(Anywhere(), Anywhere()); }
// One wait in twenty may last up to 15 seconds, the others up to one.
void Monkey::Linger() { m_driver.Wait(m_random.Range(0.f, Chance(0.05f) ? 15.f : 1.f)); }
void Monkey::PressBack() { m_driver.Back(); }
void Monkey::TypeSomething() {
  // An erasing key, characters of several bytes, markup, a blank and a placeholder: text that
  // careless input handling may trip over.
  m_driver.Type(OneOf<std::string>({"a", "\b", "é日本", "😀", "<b>", " ", "{0}"}));
}
void Monkey::Relaunch() { m_driver.Launch(); }

void Monkey::CarryACard() {
  const auto points = CardPoints();
  m_driver.Press(OneOf(points));
  m_driver.Move(Anywhere());
  // One carry in ten is interrupted while the card is held; the release still follows, so the game
  // also gets a release after going back or away.
  if (Chance(0.1f)) Chance(0.5f) ? PressBack() : GoAway();
  const Vec2 target = OneOf(points);
  m_driver.Move(target);
  m_driver.Release(target);
}

void Monkey::HoldAButton() {
  const Vec2 at = ButtonPoint();
  m_driver.Press(at);
  m_driver.Wait(m_random.Range(0.5f, 2.f));
  m_driver.Release(at);
}

void Monkey::GoAway() {
  m_driver.Pause();
  // The clock moves between pausing and resuming, so the game wakes to find that up to two hours
  // have gone by.
  m_driver.SetClock(DateTime::Now().AddSeconds(OneOf<double>({0, 3, 90, 7200})));
  m_driver.Resume();
}

void Monkey::MoveTheClock() {
  // Repeated values weigh the draw: three times in eight the clock moves on by one day, and once
  // it goes back.
  m_driver.SetClock(DateTime::Now().AddDays(OneOf<int>({1, 1, 1, 2, -1, 8, 31, 200})));
}

// Random play earns too little to reach the far ends of the shop.
void Monkey::ComeIntoMoney() {
  // The preferences are changed between quitting and launching, so that the new game starts out
  // from them.
  m_driver.Quit();
  Prefs().SetInt("COIN", SaturatingAdd(Prefs().GetInt("COIN"), 3000));
  if (Chance(0.5f)) StoreNearlyWonSpiderGame();
  m_driver.Launch();
}

void Monkey::PlayWell() {
  // The tutorial's dialog counts as a table in `IsAtATable`, but there the player isn't free to
  // follow a solution.
  if (!IsAtATable() || IsOpen("TextDialog")) return;
  try {
    if (!IsOpen("SpiderGamePanel")) {
      WinSolitaire(m_driver);
      return;
    }
    constexpr int kSolverEffort = 3000;
    WaitForSpider(m_driver);
    const auto solution = Spider::Solve(OpenSpiderTable().Snapshot(), kSolverEffort);
    // No solution within the effort gives an empty list, and nothing is played.
    for (const auto& step : solution.value_or(Spider::Solution())) PlaySpiderStep(m_driver, step);
  } catch (const std::runtime_error&) {
    // No win was found, or a dialog or an ad cut in.
  }
}

void Monkey::TapAWayOut() {
  static const std::set<std::string> kWaysOut{"Close", "Done", "Claim",  "Continue", "Play",
                                              "OK",    "Skip", "Accept", "Spider"};
  auto buttons = ReachableButtons();
  const bool any = Chance(0.2f);
  // One time in five every button stays in the list, which helps where none of the known names
  // leads out.
  std::erase_if(buttons, [&](auto& button) { return !any && !kWaysOut.contains(button.name); });
  m_driver.Tap(buttons.empty() ? (Chance(0.5f) ? ButtonPoint() : Anywhere()) : OneOf(buttons).at);
}

void Monkey::Check() {
  // Cards are counted only while time runs. Waiting lets a move that is under way end before the
  // count is held against the game.
  const auto cardsAreSound = [] { return !TimeRuns() || CardsAddUp(PilesInPlay()); };
  const bool sound = m_driver.WaitUntil(cardsAreSound, kLongestAnimation);
  // Taken after the wait, so that exceptions raised during it are included.
  const auto exceptions = m_driver.TakeExceptions();
  if (!exceptions.empty()) throw std::runtime_error("exception: " + exceptions.front());
  if (!sound) throw std::runtime_error("a card is lost or doubled");
  // A save that the game would refuse loses the game in play at the next launch.
  const std::string saved = Prefs().GetString("SaveSpider");
  if (!saved.empty() && !Spider::SpiderInfo::Parse(saved))
    throw std::runtime_error("the saved game would be refused: " + saved);
  // The memory is emptied first and filled again only over a table in view. A card must therefore
  // be out of sight in two checks in a row to count as a fault.
  const auto outOfSight = std::exchange(m_outOfSight, {});
  // A dialog hides the table as it should; what floats over a bare table, or one that the
  // tutorial's bubble talks the player through, must not.
  const auto hidesTheTable = [](const std::string& screen) {
    return IsOverlay(screen) && screen != "TextDialog";
  };
  if (TimeRuns() && IsAtATable() && std::ranges::none_of(OpenScreens(), hidesTheTable)) {
    for (std::string& card : PlayableCardsOutOfSight()) {
      if (outOfSight.contains(card))
        throw std::runtime_error("a playable card lies off screen or covered: " + card);
      m_outOfSight.insert(std::move(card));
    }
  }
  for (const std::string& screen : OpenScreens()) m_screensSeen.insert(screen);
  // A quitting game runs no more frames, so without a relaunch the actions that follow would have
  // no effect.
  if (Application::IsQuitting()) Relaunch();
}

int PlayAtRandom(const CommonOptions& common, const MonkeyOptions& options) {
  Driver driver(common.gameArgs, common.seed);
  // The inverted seed gives the monkey a stream of its own, apart from the game's, and one seed
  // still fixes both.
  Monkey monkey(driver, ~common.seed);
  long step = 0;
  try {
    driver.Launch();
    while (++step <= options.actions) {
      monkey.Act();
      if (options.trace) {
        fmt::print(stderr, "step {}: {}; scene {}: {}\n", step, monkey.LastAction(), Scene::Name(),
                   Join(OpenScreens(), " "));
      }
      if (step % kActionsBetweenEscapes == 0) monkey.Escape();
    }
  } catch (const std::exception& failure) {
    // Step 0 with "launch" means that the game failed before the first action.
    fmt::print("seed {}, step {} ({}): {}; screens: {}\n", common.seed, step, monkey.LastAction(),
               failure.what(), Join(OpenScreens(), " "));
    if (!options.shot.empty()) driver.Shot(options.shot);
    return 1;
  }
  fmt::print("seed {}: {} actions, {} wins, {} screens, no failure\n", common.seed, options.actions,
             Prefs().GetInt("TOTALWINCOUNT"), monkey.ScreensSeen().size());
  return 0;
}

}  // namespace patience::lab
