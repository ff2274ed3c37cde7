#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// One card of the flip-card game, with coins on its face.
class UIAdRewardCard final : public Component {
 public:
  struct View {
    Ref<Node> m_rtContent;  // flips and drifts within the card's own node
    Ref<Node> m_rtCardBack;
    Ref<Node> m_rtCardFront;
    Ref<Image> m_imageRewardIcon;
    Ref<Text> m_textRewardValue;
    Ref<Button> m_buttonMain;
    Ref<Image> m_imageLight;
  };

  explicit UIAdRewardCard(View view) : m_view(std::move(view)) {}

  using ClickCallback = std::function<void(UIAdRewardCard&)>;

  void SetData(int index, bool isOpen, int coins, const Sprite& rewardIcon,
               ClickCallback clickCallback);
  /// Its slot before the shuffle.
  int index() const { return m_index; }

  /// Turns the card over about a level line: 0 is its lower edge and 1 its upper one.
  void Filp(float flipPosition, float delay);
  /// Floats about its place until it is tapped.
  void Drift();
  /// Glows from the end of a flip on.
  void Flash();
  void ActiveClick(bool active);
  void OnClickMainButton();
  void PlayFlipSound();

 private:
  void OnFirstFrame() override;
  void ShowSide(bool isOpen);
  std::string DriftId() const;

  View m_view;
  bool m_isOpen = false;
  int m_index = 0;
  ClickCallback m_clickCallback;
};

}  // namespace patience
