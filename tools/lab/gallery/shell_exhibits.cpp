/*
 * Supplies the gallery's exhibits of the widget sheet, the loading screen and three overlays.
 * OverTheTable launches the game before it opens an overlay, since UIMgr::current() is wanted only
 * when the action runs.
 */
#include "lab/gallery/exhibits.h"
#include "lab/kit_sheet.h"
#include "services/ads/ad_break/ad_break_panel.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

/// Runs `show` over a table at rest.
Arrange OverTheTable(Action show) {
  // The capture is by value, because the arrangement outlives the parameter.
  return [show](Driver& driver) {
    LaunchQuietly(driver);
    show();
    driver.Wait(2);
  };
}

}  // namespace

std::vector<Exhibit> ShellExhibits() {
  return {
      {"kit",
       [](Driver& driver) {
         ShowKitSheet();
         driver.Wait(1);
       }},
      {"loading",
       [](Driver& driver) {
         driver.Launch();
         driver.Wait(0.5f);
       }},
      {"screens/BlockPanel", OverTheTable([] { UIMgr::current()->TriggerBlockPanel(true); })},
      {"screens/ADBreakPanel", OverTheTable([] { ADBreakPanel::Show(1); })},
      {"screens/AdBreakDialog",
       OverTheTable([] { UIMgr::current()->OpenUIDialog(eUIClassName::AdBreakDialog); })},
  };
}

}  // namespace patience::lab
