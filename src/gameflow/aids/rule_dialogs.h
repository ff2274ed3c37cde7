#pragma once

#include "framework/ui_class_name.h"
#include "services/ads/banners/vo_bbanner_dlg.h"

namespace patience {

class Button;
class Text;

/// A page of text about Spider or about Solitaire. The opener chooses before its first frame.
class RuleDialog : public VoBbannerDlg {
 public:
  struct View {
    Ref<Button> m_buttonClose;
    Ref<Text> m_textRuleContents;
  };

  bool m_bSpiderMode = true;
  void SetSpiderMode(bool bSpiderMode) { m_bSpiderMode = bSpiderMode; }

 protected:
  RuleDialog(View view, Halvo::eUIClassName id, const char* spiderTerm, const char* solitaireTerm)
      : m_view(std::move(view)),
        m_id(id),
        m_spiderTerm(spiderTerm),
        m_solitaireTerm(solitaireTerm) {}

 private:
  void OnFirstFrame() override;
  void onClickClose();

  View m_view;
  Halvo::eUIClassName m_id;
  const char* m_spiderTerm;
  const char* m_solitaireTerm;
};

/// How the game is played.
class GameRuleDialog final : public RuleDialog {
 public:
  explicit GameRuleDialog(View view)
      : RuleDialog(std::move(view), Halvo::eUIClassName::GameRuleDialog, "PlayRule",
                   "SolitairePlayRule") {}
};

/// How the game is scored.
class ScoreRuleDialog final : public RuleDialog {
 public:
  explicit ScoreRuleDialog(View view)
      : RuleDialog(std::move(view), Halvo::eUIClassName::ScoreRuleDialog, "ScoreRule",
                   "SolitaireScoreRule") {}
};

Node& BuildGameRuleDialog(Node& parent);
Node& BuildScoreRuleDialog(Node& parent);

}  // namespace patience
