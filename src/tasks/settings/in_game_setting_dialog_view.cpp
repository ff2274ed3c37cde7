/*
 * Builds the in-game settings, which are the full panel in the newer flow and a short column of
 * rows in the older one. Which of those rows are visible is settled later by
 * `InGameSettingDialog::ChooseRows`.
 */
#include "data/config/vo_game_config.h"
#include "tasks/settings/in_game_setting_dialog.h"
#include "tasks/settings/setting_panel.h"
#include "tasks/settings/setting_rows.h"

namespace patience {

Node& BuildInGameSettingDialog(Node& parent) {
  if (VoGameConfig::VersionIsNew()) return BuildSettingPanelAsDialog(parent);

  const auto frame = kit::Dialog(parent, {.name = "InGameSettingDialog",
                                          .title = "SettingPanel",
                                          .width = setting_rows::kDialogWidth});
  Node& rows = kit::Column(frame.body, place::Wide(0), 0);
  const auto suits = setting_rows::AddSuits(rows);
  Button& drawThree = setting_rows::AddSwitch(rows, {"DrawThree", "Draw three cards", "cards"});
  // These rows are not passed to the dialog's `View`, as they do not depend on its handlers.
  setting_rows::AddTableSettings(rows);
  Button& bag = kit::ListRow(rows, {"Bag", "Theme", "background"}).button;

  // The bag row fills two places: `ChooseRows` hides it as the theme setting before the first win,
  // and a click on it opens the bag.
  auto& dialog = frame.root.Add<InGameSettingDialog>(InGameSettingDialog::View{
      .m_goSuitSetting = suits.row,
      .m_togglesSuitCount = suits.toggles,
      .m_buttonDraw3Card = drawThree,
      .m_goThemeSetting = bag.node(),
      .m_buttonBag = bag,
      .m_buttonClose = frame.close,
  });
  dialog.hideAD = false;
  return frame.root;
}

}  // namespace patience
