#pragma once

#include <map>

#include "engine/scene/node.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {

class Button;
class Slider;
class Text;

/// A month's crowns against the marks of its three medals. It may also be the way into the medal
/// room.
class MedalBar final : public Component {
 public:
  enum class Use { Button, CurrentMonthDisplay, Display };

  struct View {
    Ref<Node> m_SpriteRedIcon;
    Ref<Text> m_TextRedIconText;
    Ref<Text> m_TextGrownText;
    Ref<Text> m_TextLastOneTrophx;
    Ref<Slider> m_SpriteFillObj;
    Ref<Node> m_SpriteCrown;
    std::map<challenge::Medal, Ref<Node>> m_SpriteTrophx;
    Ref<Node> m_SpriteParticle;
    Ref<Node> m_StartPoint;  // the left end of the fill
    Ref<Button> m_buttonShowMedalDialog;
    Ref<Node> chevron;
  };

  /// The template's own width.
  static constexpr float kWidth = 640;

  explicit MedalBar(View view) : m_view(std::move(view)) {}

  /// Makes a bar across a frame, at that height in it.
  static MedalBar& CreateIn(Node& frame, float y, bool isCurMonth, Use nType);

  void SetData(float width, bool isCurMonth, Use nType);
  void RefreshMedalBarUI(bool isCurMonth);
  /// The stored crowns of the month shown.
  int GetThisMonthRecord() const;
  Node& GetBarCrown() const { return *m_view.m_SpriteCrown; }

  // The arrival of a crown that is not stored yet.
  /// Moves the object to where the fill ends.
  void FlyToFill(Node& object);
  void FillBarAni();
  void FillBarAniStart();
  void TrophxGetAni(challenge::Medal id);

  void onClickShowMedalDialog();

 private:
  void OnCreate() override;
  void ShowCount(int crowns);
  float ValueOf(int crowns) const { return challenge::BarValue(crowns, m_month.Days()); }

  View m_view;
  challenge::Month m_month = challenge::Month::Current();
};

Node& BuildMedalBar(Node& parent);

}  // namespace patience
