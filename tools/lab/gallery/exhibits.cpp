#include "lab/gallery/exhibits.h"

namespace patience::lab {

void StoreSeasonedPlayer() {
  Prefs().SetInt("TOTALWINCOUNT", 12);
  Prefs().SetInt("COIN", 1280);
  Prefs().SetInt("EXP", 130);
  Prefs().SetInt("Task_15_Step", -1);  // the two-suit guide is over
}

void LaunchQuietly(Driver& driver) {
  driver.LaunchIntoGame();
  ClosePrompts(driver);
}

void ClosePrompts(Driver& driver) {
  constexpr int kMostPrompts = 6;
  driver.Wait(2);
  for (int i = 0; i < kMostPrompts; ++i) {
    if (!driver.TapButton("Close") && !driver.TapButton("Done") && !driver.TapButton("Claim"))
      break;
    driver.Wait(3);
  }
}

}  // namespace patience::lab
