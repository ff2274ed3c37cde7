/*
 * Drives a whole game from a test: starts it with a host file, waits for screens, taps buttons and
 * inspects the texts on display. Install must run first, because the other steps act on the driver
 * it creates. Waiting ends in an exception when time runs out, so a test stops at the step that
 * failed. The text checks return a list of offenders, and an empty list means that nothing was
 * found.
 */
#include "support/game_test.h"

#include "engine/ui/kit/theme.h"
#include "engine/ui/text.h"
#include "lab/look.h"

namespace patience {

void GameTest::TearDown() {
  // Lets a test that installed nothing, or whose driver failed to start, end quietly.
  if (!m_driver) return;
  // Quitting comes first, so that exceptions raised on the way out are counted too.
  game().Quit();
  EXPECT_THAT(game().TakeExceptions(), testing::IsEmpty());
}

void GameTest::Install(const std::string& flow, const std::string& hostFile,
                       std::vector<std::string> moreArgs) {
  // Ends a game from an earlier Install and checks its exceptions before it is replaced. The
  // qualified name keeps an override in a derived fixture from running in mid-test.
  GameTest::TearDown();
  // The old driver is gone before the new one is built, so two games do not exist side by side.
  m_driver.reset();
  const auto path = m_folder.Write("host.json", hostFile);
  moreArgs.insert(moreArgs.end(), {"--host", path.string()});
  if (!flow.empty()) moreArgs.insert(moreArgs.end(), {"--flow", flow});
  m_driver = std::make_unique<lab::Driver>(moreArgs);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, std::string_view what,
                         float seconds) {
  if (game().WaitUntil(condition, seconds)) return;
  // Lists what could have been tapped at the time, so the message shows where the game got stuck.
  std::vector<std::string> buttons;
  for (const auto& button : lab::ReachableButtons()) buttons.push_back(button.name);
  throw std::runtime_error(fmt::format("waited in vain for {}; screens: {}; buttons: {}", what,
                                       Join(lab::OpenScreens(), " "), Join(buttons, " ")));
}

void GameTest::Tap(std::string_view button, std::string_view screen) {
  constexpr float kRestingPixelsAFrame = 3;
  std::optional<lab::SeenButton> now;
  WaitUntil(
      [&] {
        // Keeps the new sighting and compares it with the one before. The first check cannot
        // succeed, and a button that disappears starts the comparison afresh. A button sliding
        // from 100 to 110 is still moving, one going from 100 to 102 counts as at rest.
        const auto before = std::exchange(now, lab::FindButton(button, screen));
        return before && now && glm::distance(before->at, now->at) <= kRestingPixelsAFrame;
      },
      fmt::format("the button {}", button));
  // The value is present here, because WaitUntil either met the condition or threw.
  game().Tap(now->at);
}

void GameTest::WaitFor(std::string_view screen) {
  WaitUntil([&] { return IsOpen(screen); }, screen);
}

void GameTest::WaitUntilClosed(std::string_view screen) {
  WaitUntil([&] { return !IsOpen(screen); }, fmt::format("{} to close", screen));
}

bool GameTest::Shows(std::string_view part, std::string_view screen) {
  return std::ranges::any_of(lab::VisibleTexts(), [&](const lab::SeenText& seen) {
    // An empty screen name accepts texts from all screens, and `part` may lie anywhere in the
    // text.
    return (screen.empty() || seen.screen == screen) && seen.text.find(part) != std::string::npos;
  });
}

std::vector<std::string> GameTest::TextsOffTheKit(std::string_view screen, bool headlines) {
  constexpr Color kInks[] = {kWhite,          theme::kInk,    theme::kQuietInk,
                             theme::kRed,     theme::kAction, theme::kGold,
                             theme::kGoldInk, theme::kVideo,  theme::kPaper};
  const auto close = [](Color a, Color b) {
    // Allows for rounding by one step of 255 in a channel: 100 matches 101 but not 102. Alpha is
    // not compared, so a faded kit colour still counts as one.
    constexpr float kStep = 1.5f / 255;
    return std::abs(a.r - b.r) < kStep && std::abs(a.g - b.g) < kStep &&
           std::abs(a.b - b.b) < kStep;
  };
  std::vector<std::string> strays;
  for (const lab::SeenText& seen : lab::VisibleTexts()) {
    if (seen.screen != screen) continue;
    const Color ink = seen.component->color;
    const bool kitInk = std::ranges::any_of(kInks, [&](Color known) { return close(ink, known); });
    // Headlines may have an outline, but their colour is checked like that of other texts.
    const bool outlined = seen.component->outline.a > 0 && !headlines;
    if (!kitInk || outlined) {
      strays.push_back(fmt::format("\"{}\" in {:.0f},{:.0f},{:.0f}{}", seen.text, ink.r * 255,
                                   ink.g * 255, ink.b * 255, outlined ? " with an outline" : ""));
    }
  }
  return strays;
}

double GameTest::Contrast(Color a, Color b) {
  const auto luminance = [](Color c) {
    const auto linear = [](float v) {
      // The relative luminance of WCAG: the channels are made linear before they are weighted.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double one = luminance(a), other = luminance(b);
  // Lighter over darker, so the order of the arguments does not matter. White on black gives 1.05
  // / 0.05 = 21, and equal colours give 1.
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

std::vector<std::string> GameTest::TextsThatReadPoorly(std::string_view screen) {
  constexpr double kLeastContrast = 4.5;
  std::vector<const Text*> texts;
  for (const lab::SeenText& seen : lab::VisibleTexts()) {
    if (seen.screen == screen) texts.push_back(seen.component);
  }
  // The texts are hidden for one frame so that the picture shows just what lies behind them. They
  // are collected beforehand, since a hidden text would no longer be listed as visible.
  for (const Text* text : texts) text->node().SetActive(false);
  game().Frame();
  const Bitmap picture = game().Picture();
  for (const Text* text : texts) text->node().SetActive(true);
  game().Frame();

  std::vector<std::string> poor;
  for (const Text* text : texts) {
    // The commonest pixel in the box is the ground; icons and edges in it are fewer.
    const Rect world = text->node().WorldRect();
    const Vec2 a = lab::PointOf(world.Min()), b = lab::PointOf(world.Max());
    // The corners may change order when they are mapped to the picture, so they are sorted again
    // and then cut to its edges.
    const glm::ivec2 from = glm::max(glm::min(a, b), Vec2(0));
    const glm::ivec2 to = glm::min(glm::max(a, b), Vec2(picture.width, picture.height));
    std::map<std::uint32_t, int> counts;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) ++counts[picture.pixels.at(y * picture.width + x)];
    }
    // A box that lies wholly outside the picture has no pixels and is left out of the judgement.
    if (counts.empty()) continue;
    const auto ground = std::ranges::max_element(
        counts, [](const auto& one, const auto& other) { return one.second < other.second; });
    const Color behind = Color::Hex(ground->first & 0xFFFFFF);
    // A translucent text is judged by the colour it blends to: at alpha 0 it equals its ground,
    // has a contrast of 1 and is reported.
    const double contrast = Contrast(Lerp(behind, text->color, text->color.a), behind);
    if (contrast < kLeastContrast) {
      poor.push_back(fmt::format("\"{}\" at {:.2f}:1", text->text, contrast));
    }
  }
  return poor;
}

}  // namespace patience
