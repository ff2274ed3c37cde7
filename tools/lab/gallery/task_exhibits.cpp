/*
 * Stages the dialogs and panels of tasks, settings and messages. Small builders return
 * arrangements that nest: Dialog, Panel and ScrolledToEnd say what to open, and Staged wraps them
 * with the stored player, the launch and the closing wait. Whatever the game must find at its
 * start goes into `prepare`; OfferUpdate does without Staged, as it launches by another call.
 */
#include <nlohmann/json.hpp>

#include "engine/draw/rasteriser.h"
#include "gameflow/game_mgr.h"
#include "lab/gallery/exhibits.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/dialogs/common_dialog.h"
#include "tasks/dialogs/text_dialog.h"
#include "tasks/dialogs/tutorial_done_dialog.h"
#include "tasks/prompts/guide_suit_dialog.h"
#include "tasks/prompts/task_guide_suit.h"
#include "tasks/prompts/task_update_bonus.h"

namespace patience::lab {
namespace {

using Id = eUIClassName;

/// What a seasoned player sees a while after `show`. `prepare` comes before the launch.
Arrange Staged(Arrange show, Arrange prepare = {}) {
  // Both arrangements are copied, so temporaries such as Dialog(...) can be passed in.
  return [=](Driver& driver) {
    StoreSeasonedPlayer();
    // It follows StoreSeasonedPlayer, so a value set here wins over the stored one. The default is
    // empty and must not be called.
    if (prepare) prepare(driver);
    LaunchQuietly(driver);
    show(driver);
    driver.Wait(2);
  };
}

/// Opens a dialog, and taps these buttons of it.
Arrange Dialog(Id id, std::vector<std::string> taps = {}) {
  // Needs a launched game, so it is meant for use inside Staged or after a launch.
  return [=](Driver& driver) {
    UIMgr::current()->OpenUIDialog(id);
    for (const std::string& button : taps) {
      // The pause comes before each tap, so the first button too has time to appear.
      driver.Wait(0.5f);
      // A missing button ends the exhibit with an error; otherwise the picture would show the
      // wrong state under this name.
      if (!driver.TapButton(button)) throw std::runtime_error("no button " + button);
    }
  };
}

Arrange Panel(Id id) {
  return [=](Driver&) { UIMgr::current()->OpenUIPanel(id); };
}

Arrange ScrolledToEnd(Arrange open) {
  // `open` may be any arrangement that leaves a list at the middle of the screen, where the wheel
  // is turned.
  return [=](Driver& driver) {
    open(driver);
    driver.Wait(1);
    driver.Wheel(Screen::Size() / 2.f, -20);
  };
}

// An empty `content` with coins gives the reward form: Message("", 100) against Message("Gold coin
// is insufficient", 0).
Arrange Message(std::string content, int coins) {
  return Staged([=](Driver&) {
    UIMgr::current()
        ->OpenUIDialog<CommonDialog>(Id::CommonDialog)
        ->SetData(content, nullptr, coins, true, false);
  });
}

Arrange GuideStep(int step) {
  return Staged([=](Driver&) {
    // Set before the dialog opens, because the step is all that differs between the three
    // GuideSuitDialog exhibits.
    TaskGuideSuit::S().set_step(step);
    GuideSuitDialog::Open(nullptr);
  });
}

// A `prepare` for Staged: the play count and the remote flag have to be there before the launch.
void ShowEverySetting(Driver& driver) {
  Prefs().SetInt("TOTALPLAYCOUNT", 20);
  driver.hostFile().remote["NotificationSettingIsOpen"] = true;
}

void OfferUpdate(Driver& driver) {
  StoreSeasonedPlayer();
  // Wrapped in std::string so that the remote value holds a string and not a pointer to
  // characters.
  driver.hostFile().remote["01_CurrentVersion"] = std::string("99.0.0");
  driver.LaunchIntoGame();
  driver.Wait(3);
}

// Draws an icon for each game from the game's own art and has the host answer with the list. It
// runs before the launch, so the answers are ready when MoreGamePanel opens.
void ListOtherGames(Driver& driver) {
  constexpr int kIconPixels = 320;
  const std::pair<const char*, const char*> games[] = {{"Web Weaver", "items/spider_emblem"},
                                                       {"Treasure Hunt", "items/chest_gold_open"},
                                                       {"Rocket Run", "items/rocket"},
                                                       {"Crown Quest", "items/crown"},
                                                       {"Gift Garden", "items/gift_closed"}};
  auto list = nlohmann::json::array();
  for (const auto& [name, art] : games) {
    const Sprite icon(art);
    const auto file = Application::DataFolder() / fmt::format("{}.png", name);
    // The width is fixed and the height follows the shape of the art: an icon of 100 by 50 becomes
    // 320 by 160 pixels.
    WritePng(Raster().DrawSvg(icon.Svg(), kIconPixels, kIconPixels * icon.Size().y / icon.Size().x),
             file);
    // The inner braces make an object of two keys, so the list is an array of objects. The image
    // is given as the path of the file just written.
    list.push_back({{"name", name}, {"c_native_img_url", file.string()}});
  }
  // The list travels as a string of JSON, hence dump().
  driver.hostFile().answers = {{"hasMore", true}, {"getMoreGames", list.dump()}};
}

}  // namespace

std::vector<Exhibit> TaskExhibits() {
  const auto typeName = [](Driver& driver) {
    // Dialog only builds the arrangement; the second pair of brackets runs it. The tap on the
    // field comes first, so that the typed name has somewhere to go.
    Dialog(Id::NameDialog, {"NameField"})(driver);
    driver.Type("Robin");
  };
  const auto startAndOpenSettings = [](Driver& driver) {
    GameMgr::S().StartGame(eGameDealType::Play, 0, 1, GameMgr::kAnyGameNumber, eGameType::Spider);
    // Gives the game time to start before the dialog opens over it.
    driver.Wait(3);
    UIMgr::current()->OpenUIDialog(Id::InGameSettingDialog);
  };
  const auto speak = [](Driver&) { TextDialog::ShowText(Tr("Tutorial done"), nullptr, nullptr); };
  const auto endTutorial = [](Driver&) {
    Instantiate(BuildTutorialDoneDialog, UIMgr::current()->Canvas());
  };
  const auto payUpdateBonus = [](Driver&) {
    TaskUpdateBonus::S().ShowAppLaunchNotificationUI(nullptr);
  };
  return {
      {"screens/CommonDialog", Message("Gold coin is insufficient", 0)},
      {"screens/CommonDialog-reward", Message("", 100)},
      {"screens/TextDialog", Staged(speak)},
      {"screens/TutorialDoneDialog", Staged(endTutorial)},
      {"screens/RateDialog", Staged(Dialog(Id::RateDialog))},
      {"screens/RateDialog-rated", Staged(Dialog(Id::RateDialog, {"Star4"}))},
      {"screens/NewUpdateDialog", OfferUpdate},
      {"screens/UpdateBonusDialog", Staged(payUpdateBonus)},
      {"screens/GuideSuitDialog", GuideStep(TaskGuideSuit::kOffer)},
      {"screens/GuideSuitDialog-trial", GuideStep(TaskGuideSuit::kOnTrial)},
      {"screens/GuideSuitDialog-note", GuideStep(TaskGuideSuit::kClosingNote)},
      {"screens/SettingPanel", Staged(Panel(Id::SettingPanel)), "classic"},
      {"screens/SettingPanel-end", Staged(ScrolledToEnd(Panel(Id::SettingPanel)), ShowEverySetting),
       "classic"},
      {"screens/InGameSettingDialog", Staged(Dialog(Id::InGameSettingDialog))},
      {"screens/InGameSettingDialog-classic", Staged(startAndOpenSettings), "classic"},
      {"screens/CommitOptionDialog", Staged(Dialog(Id::InGameSettingDialog, {"TwoSuits"}))},
      {"screens/NameDialog", Staged(typeName)},
      {"screens/LanguagesDialog", Staged(Dialog(Id::LanguagesDialog))},
      {"screens/LanguagesDialog-end", Staged(ScrolledToEnd(Dialog(Id::LanguagesDialog)))},
      {"screens/FBMessengerInviteDialog", Staged(Dialog(Id::FBMessengerInviteDialog)), "classic"},
      {"screens/CrossPromotionDialog", Staged(Dialog(Id::CrossPromotionDialog))},
      {"screens/MoreGamePanel", Staged(Panel(Id::MoreGamePanel), ListOtherGames), "classic"},
      {"screens/TestDialog", Staged(Dialog(Id::TestDialog))},
  };
}

}  // namespace patience::lab
