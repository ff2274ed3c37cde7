#pragma once

#include <string>
#include <vector>

#include "data/const_data.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Slider;
class Text;
namespace Halvo {
class Params;
}

/// The bar across the top. It has three faces: the menu (level, name, coins, feature buttons), the
/// title of an open panel, and the running game's figures. It counts a win's experience up and is
/// where flying coins and items land.
class TopPanel final : public Component {
 public:
  enum class eAddType { NONE, EXP, COIN };
  /// How far a face moves to be out of view.
  static constexpr float TOP_MOVE_OFFSETY = 200;

  /// Null while the bar is not open.
  static TopPanel* Find();

  /// Brings the level and the coins over the game, and adds to one of them.
  void AutoShowMenu(eAddType addType, int addValue);
  void AutoHideMenu();
  /// Shows the level bar and answers where in the world it is.
  Vec2 ExpSliderBarStartPos();
  void ShowExpSliderBar(bool isShow);
  /// Swaps the menu for a panel's title, which is a term, or back.
  void MoveTopMenu(bool bShowMainMenu, float duration, const std::string& panelTitle);
  void AddOneStar();

  void SetButtonCoinShopIsInteractable(bool interactable);
  void SetCloseButtonInteractable(bool interactable);
  /// The bag and statistics buttons of the in-game face.
  void TriggerGameTopMenuButton(bool bEnable);
  void ForceHideInGame();
  void ForceHideAll();

  void GuideForceClickClose(ConstData::eGuideStep step, float fDelay);
  void NewGuideForceClickClose(ConstData::eNewGuideStepVersion step, float fDelay);
  /// Whether the guide points at the star box.
  bool ProcessBackToHomeGuide();

  Button& starBoxButton() const { return *m_buttonStarBox; }

  Ref<Button> m_buttonStarBox;
};

Node& BuildTopPanel(Node& parent);

}  // namespace patience
