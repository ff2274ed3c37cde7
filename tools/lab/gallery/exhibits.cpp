/*
 * Writes a player's past straight into the preferences under the game's own keys, and gets a
 * launched game past its opening prompts. The Store functions belong before the launch; of these
 * StoreCrowns adds to what is stored, while the others overwrite their keys.
 */
#include "lab/gallery/exhibits.h"

namespace patience::lab {

void StoreSeasonedPlayer() {
  Prefs().SetInt("TOTALWINCOUNT", 12);
  Prefs().SetInt("COIN", 1280);
  Prefs().SetInt("EXP", 130);
  Prefs().SetInt("Task_15_Step", -1);  // the two-suit guide is over
  StoreSignIn(DateTime::Today(), 3, 2);
}

void StoreSignIn(DateTime date, int cycleDay, int multiple) {
  const auto midnight = std::chrono::floor<std::chrono::seconds>(date.Date().ToInstant());
  Prefs().SetInt("Task_1_IsFirst", 0);
  Prefs().SetString("Task_1_DailyAwardTime", std::to_string(midnight.time_since_epoch().count()));
  Prefs().SetInt("Task_1_DailyAwardDay", cycleDay);
  Prefs().SetInt("Task_1_DailyAwardMultiple", multiple);
}

void StoreCrowns(int year, int month, int count) {
  const auto append = [](std::string_view key, const std::string& record) {
    const std::string list = Prefs().GetString(key);
    Prefs().SetString(key, list.empty() ? record : list + "," + record);
  };
  for (int day = 1; day <= count; ++day) {
    // The last part is 1 or 0: for month 8 the first four records are 8-1-1, 8-2-1, 8-3-1 and
    // 8-4-0.
    append("DAILYCHALLENGELIST", fmt::format("{}-{}-{:d}", month, day, day % 4 != 0));
  }
  append("MEDALLIST", fmt::format("{}-{}-{}", year, month, count));
}

void StoreDailyTasks(std::string_view list) {
  Prefs().SetString("DAILYTASKDATE", DateTime::Today().DateText());
  Prefs().SetString("DAILYTASKLIST", list);
}

void LaunchQuietly(Driver& driver) {
  driver.LaunchIntoGame();
  ClosePrompts(driver);
}

void ClosePrompts(Driver& driver) {
  constexpr int kMostPrompts = 6;
  driver.Wait(2);
  for (int i = 0; i < kMostPrompts; ++i) {
    if (IsOpen("DailySignDialog")) driver.Wait(3);  // its buttons come after the day's note
    // The || stops at the first button that takes the tap, so a round taps one at most, and a
    // round without one ends the loop.
    if (!driver.TapButton("Close") && !driver.TapButton("Done") && !driver.TapButton("Claim"))
      break;
    driver.Wait(3);
  }
}

}  // namespace patience::lab
