#pragma once

#include <array>
#include <map>

#include "engine/scene/node.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {

class CalendarDay;
class DailyChallengeDialog;
class Image;
class Text;

/// Celebrates the first win of a day's challenge: its crown flies into the calendar and on to the
/// medal bar, and a medal follows if one is due. It ends by sending `ProcessDailyChallengeOver`;
/// the win is recorded only after that.
class DailyChallengeSucceedDialog final : public Component {
 public:
  struct View {
    Ref<Image> backdrop;
    Ref<Node> m_SpriteShowWinPanel;
    Ref<Node> m_SpriteLight;
    Ref<Image> m_SpriteCrown;
    Ref<DailyChallengeDialog> m_scriptChallengeDialog;
    std::map<challenge::Medal, Ref<Node>> m_SpriteShowTrophx;  // each is named by its term
    Ref<Node> m_SpriteTitle;
    Ref<Text> m_SprtieTrophxText;
    Ref<Node> m_SpriteParticle;
  };

  explicit DailyChallengeSucceedDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;

  void ShowWinPanel();
  void ShowCalendar();
  void FlyCrownToDay();
  void FlyCrownToBar();
  void FlyCrownToFill();
  void FillBar();
  void JudgeMedal();
  void ShowMedal();
  void HideMedal();
  void Finish();
  std::array<Node*, 3> MedalAndItsTexts() const;

  View m_view;
  challenge::Date dailyChallengeRecord;
  challenge::Crown m_crown = challenge::Crown::Late;
  Ref<CalendarDay> target;
  challenge::Medal trophxType = challenge::Medal::None;
};

Node& BuildDailyChallengeSucceedDialog(Node& parent);

}  // namespace patience
