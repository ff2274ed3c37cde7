#pragma once

#include <map>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/audio_source.h"
#include "framework/singleton.h"
#include "framework/ui_class_name.h"

namespace patience {

class Tween;

using Halvo::eUIClassName;

/// The templates that the scene gives the screen manager.
struct ScreenTemplates {
  std::map<eUIClassName, Prefab> screens;
  std::map<Halvo::eUICommonClassName, Prefab> common;
  Prefab precoinsAnimation;  // one flying coin
  Prefab prefabTokenFlyAnimation;
  Prefab prefabgrayPanel;
  Prefab prefabTrophxBar;  // the monthly medal bar
};

/// Opens and closes screens, in four kinds: dialogs (one for each id, stacked by sorting order),
/// stacked panels (pages that slide in), game panels, and kept panels that are never closed.
/// An open operation answers the screen's root, or null for an id without a template; its callback
/// runs before the screen's first frame.
class UIMgr final : public Published<UIMgr> {
 public:
  using OnOpen = std::function<void(Node&)>;
  static constexpr float MOVE_PANEL_DURATION = 0.3f;

  explicit UIMgr(ScreenTemplates templates) : m_templates(std::move(templates)) {}

  /// Whether the Solitaire table takes mouse input; mouse and touch are one pointer here.
  const bool isEditor = true;

  Node* OpenUIDialog(eUIClassName uiName, const OnOpen& openActionCallBack = {});
  /// Opens a dialog and answers its component `T`, to be set up before its first frame.
  template <class T>
  T* OpenUIDialog(eUIClassName uiName) {
    return ComponentOf<T>(OpenUIDialog(uiName));
  }
  void CloseUIDialog(eUIClassName uiName);
  Node* GetOpenedDialogByName(eUIClassName uiName) const;

  Node* OpenUIPanel(eUIClassName uiName, const OnOpen& openActionCallBack = {},
                    bool bSystemPanel = false);
  void CloseUIPanel(eUIClassName uiName, bool bForceRemove = false, bool bSystemPanel = false);
  bool CloseLastOpenPanel();
  /// A kept, stacked or game panel.
  Node* GetOpenedUIPanelByName(eUIClassName uiName) const;
  /// Stacked panels that are not system panels.
  int openPanelCount() const { return static_cast<int>(m_listOpenNoSystemPanels.size()); }

  Node* OpenGamePanel(eUIClassName uiName, const OnOpen& openActionCallBack = {});
  void CloseGamePanel(eUIClassName uiName);
  Node* OpenDontDestroyPanel(eUIClassName uiName, const OnOpen& openActionCallBack = {});

  /// The component `T` of an open screen of any kind; null when that, or the manager, is not there.
  template <class T>
  static T* Opened(eUIClassName uiName) {
    return current() ? ComponentOf<T>(current()->FindScreen(uiName)) : nullptr;
  }
  /// Every open screen, by id.
  std::map<eUIClassName, Node*> OpenScreens() const;

  /// Takes or releases the counted input blocker. A tap on it runs `callBack` once.
  void TriggerBlockPanel(bool bOpen, Action callBack = {});

  const Prefab* GetUIPrefabByName(eUIClassName uiName) const;
  const Prefab* GetCommonUIPrefabByName(Halvo::eUICommonClassName uiName) const;
  /// The interface root, "Canvas".
  Node& Canvas() const { return *m_goCanvas; }

  void PlaySound(const SoundClip& clip, Node* canvasGO = nullptr, float volumeScale = 1,
                 float delay = 0);
  void StopSound();

  /// Flies five coins between two world points; answers the seconds until the last has started.
  float ShowGetCoinsFlyCoinsIconToTop(Vec2 startPt, Vec2 endPt, const Sprite& spr = {});
  void ShowTokensFlyAnimation(int tokensNum, const Sprite& sprite, Vec2 start, Vec2 end,
                              Vec2 targetSize, Action finishedCallback,
                              std::function<void(float remainDuration)> tokenArrivedCallback = {},
                              Vec2 startSize = {0, 0});
  void ShowNotEnoughCoin();
  /// With a negative `lifeTime` it stays until hidden.
  void ShowGrayPanel(float lifeTime);
  void HideGrayPanel();
  Node& CreateMedalBar(Node& parent);

 private:
  using Screens = std::map<eUIClassName, Ref<Node>>;

  template <class T>
  static T* ComponentOf(Node* screen) {
    return screen ? screen->GetInChildren<T>() : nullptr;
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTapjoyFreeCurrency(int value);

  Node* FindScreen(eUIClassName uiName) const;
  Node* Build(eUIClassName uiName);
  Tween Slide(Node& panel, float toX);
  void SlideIn(eUIClassName uiName, Node& panel);
  void FinishClosing(eUIClassName uiName);
  void RemovePanel(eUIClassName uiName);
  Routine PlaySoundLater(SoundClip clip, Ref<Node> canvasGO, float volumeScale, float delay);
  void createFlyCoin();

  ScreenTemplates m_templates;
  Screens m_dicDontDestroyPanel;
  Screens m_dicOpendPanel;
  Screens m_dicOpendDiglog;
  std::vector<eUIClassName> m_listOpenPanels;
  std::vector<eUIClassName> m_listOpenNoSystemPanels;
  int m_popupCount = 0;
  int m_nBlockTime = 0;
  Ref<Node> m_goCanvas;

  int flyIconIndex = 0;
  Vec2 startPos{0, 0};
  Vec2 endPos{0, 0};
  Sprite m_spr;
};

}  // namespace patience
