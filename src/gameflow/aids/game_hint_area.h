#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;
namespace Halvo {
class Params;
}

/// What the game says to the player under the cards: which deal this is, a hint's text, that no
/// move is left, or that the game can finish by itself. The tables drive it through the bus.
class GameHintArea final : public Component {
 public:
  /// Between the text in a corner and the edges of its backing.
  static constexpr float kCornerPaddingX = 8;
  static constexpr float kCornerPaddingY = 4;

  struct View {
    Ref<Image> m_goGameNumberBG;  // the deal's backing, which its text sizes
    Ref<Text> m_textGameNumber;
    Ref<Image> m_goTotalGameCountBG;
    Ref<Text> m_textTotalGameCount;

    Ref<Image> m_goTextHintBG;  // its node is the whole hint line
    Ref<Text> m_textGameMoveHint;
    Ref<Node> m_goGuideHintImage;

    Ref<Node> m_goLoseHint;
    Ref<Text> m_textLoseHint;
    Ref<Button> m_buttonRestart;
    Ref<Button> m_buttonUseMagic;

    Ref<Node> m_goCanFinish;
    Ref<Node> m_goAutoFinishFullType;
    Ref<Button> m_buttonFinish;
    Ref<Button> m_buttonAutoFinishClose;
    Ref<Node> m_goAutoFinishButtonType;  // what is left of the offer once it has been closed
    Ref<Button> m_buttonAutoFinish2;

    Ref<Node> m_goEditorObjects;
    Ref<Button> m_buttonCheatAuto;
    Ref<Button> m_buttonCheatWin;
    Ref<Button> m_buttonRefreshBox;
  };

  explicit GameHintArea(View view) : m_view(std::move(view)) {}

  /// Whether the move hint shows the pointing hand of a guide.
  bool ShowsGuidePicture() const { return m_view.m_goGuideHintImage->IsActive(); }
  /// What the bottom corners say: the deal, then the count of games.
  Text& DealText() const;
  Text& CountText() const;
  /// False for a game that has no description, such as the tutorial's.
  bool ShowsDeal() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void Reset();
  void ShowFullOffer(bool full);
  void recvTriggerMoveHint(int key, const Halvo::Params& param);
  void recvTriggerLoseHint(int key, const Halvo::Params& param);
  void recvTriggerFinishHint(int key, const Halvo::Params& param);

  void LeaveLoseHint();
  void onClickRestart();
  void onClickUseMagic();
  void onClickFinish();
  void onClickCheatAuto();
  void onClickCheatWin();

  View m_view;
};

Node& BuildGameHintPanel(Node& parent);

}  // namespace patience
