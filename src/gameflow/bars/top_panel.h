#pragma once

#include <string>
#include <vector>

#include "data/const_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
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
  struct View {
    // The menu face:
    Ref<Node> m_goMainMenu;
    Ref<Node> m_rtMainMenu;  // what of it comes alone over a game; it has a `Canvas` for that
    Ref<Node> m_goImageDis;  // hides the in-game face meanwhile
    Ref<Button> m_buttonTrophy;
    Ref<Text> m_textLevel;
    Ref<Slider> m_sliderExpBar;
    Ref<Button> m_buttonName;
    Ref<Text> m_textName;
    Ref<Button> m_buttonSetting;
    std::vector<Ref<Text>> m_textCoins;
    std::vector<Ref<Button>> m_buttonCoinShop;  // of the title, then of the menu
    Ref<Node> m_imageCoin;

    // The title of a panel:
    Ref<Node> m_goSubMenu;
    Ref<Text> m_textOpenPanelTitle;
    Ref<Button> m_buttonClose;

    // The feature buttons:
    Ref<Node> m_goOtherMenu;
    Ref<Node> m_rtOtherMenuL;
    Ref<Node> m_rtOtherMenuR;
    Ref<Button> m_buttonStarBox;
    Ref<Node> m_goStarBox;
    Ref<Text> m_textStarBoxTitle;
    Ref<Text> m_textStarBoxOpen;
    Ref<Slider> m_sliderStarBar;
    Ref<Text> m_textStarCount;
    Ref<Button> m_buttonDailyTask;
    Ref<Node> m_imageDailyTaskRedHint;
    Ref<Button> m_buttonDailySign;
    Ref<Button> m_buttonBag;      // optional
    Ref<Node> m_imageBagRedHint;  // optional
    Ref<Button> m_buttonFBMessenger;
    Ref<Button> m_buttonMoreGame;
    Ref<Node> m_goMoreGameAddCoinHint;
    Ref<Button> m_buttonTest;
    Ref<Text> m_textTest;

    // The in-game face:
    Ref<Node> m_goInGame;
    Ref<Text> m_textScore;
    Ref<Text> m_textTime;
    Ref<Text> m_textMove;
    Ref<Button> m_buttonInGameStat;
    Ref<Node> m_imageGameStatRedPoint;
    Ref<Button> m_buttonInGameBag;      // optional
    Ref<Node> m_imageInGameBagRedHint;  // optional
    Ref<Button> m_buttonBagShop;        // optional
    Ref<Node> m_imageShopRedHint;       // optional
  };

  explicit TopPanel(View view) : m_view(std::move(view)) {}

  enum class eAddType { NONE, EXP, COIN };
  /// How far a face moves to be out of view.
  static constexpr float TOP_MOVE_OFFSETY = 200;
  /// For the first look at the other games each day.
  static constexpr int kMoreGamesCoins = 20;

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

  Button& starBoxButton() const { return *m_view.m_buttonStarBox; }
  /// The coins as the menu face shows them.
  const Text& menuCoinsLabel() const;
  /// How full the level bar shows, from 0 to 1.
  float expBarValue() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void RegisterMessages();
  void recvChangeStatus(int key, const Halvo::Params& param);
  void recvClosePanel(int key, const Halvo::Params& param);
  void recvChangeName();
  void AniTopMenu(bool isShow, float duration);
  void ShowLevelBar(bool isShow);

  // top_panel_counters.cpp
  void AddExp(int nAddValue);
  void refreshExp(int nAddValue);
  void CountExp(int gain, float fillSeconds);
  void JumpExp(int gain);
  void ShowLevel(int level, bool levelUp = false);
  void refreshStarBox(int key, const Halvo::Params& param);
  void ShowStars();
  void recvPlayAddCoins(int key, const Halvo::Params& param);
  void ShowCoins();
  void CountCoinsUp(float duration);
  void recvPlayAddItem(int key, const Halvo::Params& param);
  void recvCardMove(int key, const Halvo::Params& param);
  void recvChangeScore(int key, const Halvo::Params& param);
  void recvRefreshTime(int key, const Halvo::Params& param);

  // top_panel_buttons.cpp
  void BindButtons();
  void refreshButtons();
  void refreshDailyProcess();
  void refreshBagRedHints();
  void refreshShopRedHint();
  void recvRefreshGameStatRedPoint();
  void recvRefreshFBMessengerIcon();
  void recvRefreshDailySignIcon();
  void recvUpdateMoreGameIconFinish();
  void recvRefreshMoreGameAddCoinHint();
  void onClickTrophy();
  void onClickName();
  void onClickCoinShop();
  void onClickSetting();
  void onClickStarBox();
  void onClickDailyTask();
  void onClickBag();
  void onClickBagShop();
  void onClickDailySign();
  void onClickFBMessenger();
  void onClickMoreGame();
  void onClickInGameBag();
  void onClickInGameStat();
  void onClickTest();
  void onClickClose();

  View m_view;
  int m_nScore = 0;        // as the label shows it
  bool m_bInMenu = false;  // also while the menu lies over a game
  Tween m_titleSwap;
};

/// The template for the flow in force.
Node& BuildTopPanel(Node& parent);

}  // namespace patience
