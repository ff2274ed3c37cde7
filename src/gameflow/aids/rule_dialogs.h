#pragma once

#include "framework/ui_class_name.h"
#include "services/ads/banners/vo_bbanner_dlg.h"

namespace patience {

class Button;
class Text;

/// A page of text about Spider or about Solitaire. The opener chooses before its first frame.
class RuleDialog : public VoBbannerDlg {
 public:
  bool m_bSpiderMode = true;
  void SetSpiderMode(bool bSpiderMode) { m_bSpiderMode = bSpiderMode; }

  // Bound by the template.
  Ref<Button> m_buttonClose;
  Ref<Text> m_textRuleContents;

 protected:
  RuleDialog(Halvo::eUIClassName id, const char* spiderTerm, const char* solitaireTerm)
      : m_id(id), m_spiderTerm(spiderTerm), m_solitaireTerm(solitaireTerm) {}

 private:
  void OnFirstFrame() override;
  void onClickClose();

  Halvo::eUIClassName m_id;
  const char* m_spiderTerm;
  const char* m_solitaireTerm;
};

/// How the game is played.
class GameRuleDialog final : public RuleDialog {
 public:
  GameRuleDialog()
      : RuleDialog(Halvo::eUIClassName::GameRuleDialog, "PlayRule", "SolitairePlayRule") {}
};

/// How the game is scored.
class ScoreRuleDialog final : public RuleDialog {
 public:
  ScoreRuleDialog()
      : RuleDialog(Halvo::eUIClassName::ScoreRuleDialog, "ScoreRule", "SolitaireScoreRule") {}
};

Node& BuildGameRuleDialog(Node& parent);
Node& BuildScoreRuleDialog(Node& parent);

}  // namespace patience
