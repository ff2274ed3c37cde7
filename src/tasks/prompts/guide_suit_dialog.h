#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// The invitation to play with two suits: the offer, the question after a trial, and a closing
/// note. It shows the step that `TaskGuideSuit` has stored, and moves that on.
class GuideSuitDialog final : public Component {
 public:
  static constexpr int kSteps = 3;

  struct View {
    Ref<Text> m_textTitle;
    Ref<Text> m_textContent;
    Ref<Image> m_imageContent;
    std::array<Sprite, kSteps> m_sprites;
    Ref<Button> m_buttonNotNow, m_buttonTryNow;
    Ref<Button> m_buttonNo, m_buttonYes;
    Ref<Button> m_buttonOk;
  };

  explicit GuideSuitDialog(View view) : m_view(std::move(view)) {}

  /// Opens the dialog and shows it.
  static void Open(Action callBack);
  /// `callBack` runs at the closing note's OK. Try now starts a game instead, and never calls back.
  void Show(Action callBack);

 private:
  static constexpr std::array m_titleKey{"Challenge Yourself", "ContinueOrNot", "Change any time"};
  static constexpr std::array m_contentKey{"Challenge yourself detail", "Continue Playing 2suit",
                                           "Change any time detail"};

  void OnFirstFrame() override;

  void OnClickNotNow();
  void OnClickTryNow();
  void OnClickNo();
  void OnClickYes();
  void OnClickOk();
  /// Gives way to a fresh dialog with the closing note, whose OK ends the guide with `outcome`.
  void ShowClosingNote(Action outcome);

  View m_view;
  Action closeCallback;
};

Node& BuildGuideSuitDialog(Node& parent);

}  // namespace patience
