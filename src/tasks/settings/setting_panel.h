#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "tasks/settings/setting_controls.h"

namespace patience {

class NotificationSettings;
class Text;

/// All settings, and the way to the rules, statistics, rating and feedback. It is a page of the
/// home screen and, in the newer flow, the dialog over the running game, whose clock it then stops.
/// `TableSettings` and `NotificationSettings` work some of its rows.
class SettingPanel final : public Component {
 public:
  struct View {
    Ref<Node> m_rtMainContent;  // a column that scrolls
    Ref<Node> m_goSuitSetting;
    ToggleList m_togglesSuitCount;
    ToggleList m_togglesDrawOption;  // one card, three cards
    Ref<Button> m_buttonName;
    Ref<Text> m_textName;
    Ref<Button> m_buttonLanguage;
    Ref<Text> m_textLanguageTitle, m_textLanguageName;
    Ref<Button> m_buttonRule, m_buttonScoreRule, m_buttonStat;
    Ref<Button> m_buttonSolitaireGameRule, m_buttonSolitaireScoreRule, m_buttonSolitaireStat;
    std::vector<Ref<Node>> m_goSolitaireSettings;  // hidden from beginners
    std::vector<Ref<Node>> m_goSolitaires;         // hidden in the newer flow
    Ref<NotificationSettings> m_notifications;
    Ref<Button> m_buttonShowRate, m_buttonShowContact, m_buttonPrivacyPolicy;
    Ref<Button> m_buttonClose;  // only the dialog has one
    Ref<Node> sheet;            // the dialog's paper, which hides while a dialog of it is over it
  };

  explicit SettingPanel(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void BindButtons();
  void ChooseRows();
  void recvRefreshName();
  void RefreshSuitCount();
  void RefreshDrawOption();
  void RefreshLanguages();
  void ResetContentSize();

  void onClickSettingSuitCount(int index);
  void OnClickDrawOption(int index);

  View m_view;
};

/// The page, and the dialog that the newer flow opens as `InGameSettingDialog`.
Node& BuildSettingPanel(Node& parent);
Node& BuildSettingPanelAsDialog(Node& parent);

}  // namespace patience
