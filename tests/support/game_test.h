#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lab/driver.h"
#include "lab/temp_folder.h"

namespace patience {

/// The whole game, worked as a player works it. A step that cannot be taken throws, which ends and
/// fails the test; so does any exception that the game raises.
///
///     Install("classic");  Prefs().SetInt("COIN", 20);  Launch();  Tap("Shop");
class GameTest : public testing::Test {
 protected:
  GameTest() { Install(); }
  void TearDown() override;

  /// Starts over with empty data, not yet launched. `hostFile` is the host file's JSON text.
  void Install(const std::string& flow = "modern", const std::string& hostFile = "{}",
               std::vector<std::string> moreArgs = {});
  /// Runs into the game scene.
  void Launch() { game().LaunchIntoGame(); }
  void Relaunch() { Launch(); }
  lab::Driver& game() { return *m_driver; }

  void Wait(float seconds) { game().Wait(seconds); }
  void SetClock(DateTime localTime) { game().SetClock(localTime); }
  /// Waits until a tap can reach the button, and it has come to rest, and taps it.
  void Tap(std::string_view button, std::string_view screen = {});
  void WaitFor(std::string_view screen);
  void WaitUntilClosed(std::string_view screen);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = 30);

  static bool IsOpen(std::string_view screen) { return lab::IsOpen(screen); }
  /// Whether a visible text holds `part`.
  static bool Shows(std::string_view part, std::string_view screen = {});
  /// The visible texts of a screen that stray from the kit's inks (or wear an outline, unless
  /// the screen has headlines, which do), each with its colour, for a failure to show.
  static std::vector<std::string> TextsOffTheKit(std::string_view screen, bool headlines = false);
  /// The visible texts of a screen whose ink has less than 4.5:1 against what lies behind most
  /// of its box, each with that contrast, for a failure to show.
  std::vector<std::string> TextsThatReadPoorly(std::string_view screen);
  /// As accessibility guidelines reckon it, from 1 to 21.
  static double Contrast(Color a, Color b);

 private:
  TempFolder m_folder;
  std::unique_ptr<lab::Driver> m_driver;
};

}  // namespace patience
