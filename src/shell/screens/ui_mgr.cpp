/*
 * Builds screens from templates under the interface root and tracks them in three maps: dialogs,
 * kept panels, and one that stacked and game panels share. Opening an id that is already there
 * gives back the existing screen. Stacked panels are also listed in opening order, and those that
 * are not system panels slide in and out under a counted input blocker. `OnCreate` must have found
 * the root before anything is built.
 */
#include "shell/screens/ui_mgr.h"

#include "data/progress/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "framework/event_system.h"
#include "framework/log.h"
#include "gameflow/bars/top_panel.h"
#include "services/bridge/lx_velta_messenger.h"
#include "shell/screens/block_panel.h"
#include "shell/utils.h"

namespace patience {
namespace {

using Halvo::eUICommonMessage;

Node* Lookup(const std::map<eUIClassName, Ref<Node>>& screens, eUIClassName uiName) {
  const auto found = screens.find(uiName);
  return found == screens.end() ? nullptr : found->second.Get();
}

Node* Opening(Node* screen, const UIMgr::OnOpen& callback) {
  if (screen && callback) callback(*screen);
  return screen;
}

/// The canvas by which a dialog takes part in the stacking, if it does.
Canvas* PopupCanvas(const Node* dialog) {
  auto* canvas = dialog ? dialog->Get<Canvas>() : nullptr;
  const bool stacks =
      canvas && canvas->overrideSorting && canvas->sortingLayer == SortingLayer::PopupLayer;
  return stacks ? canvas : nullptr;
}

template <class Id>
const Prefab* TemplateOf(const std::map<Id, Prefab>& templates, Id id) {
  const auto found = templates.find(id);
  return found == templates.end() ? nullptr : &found->second;
}

}  // namespace

void UIMgr::OnCreate() { m_goCanvas = Scene::Find("Canvas"); }

void UIMgr::OnEnable() {
  LxVeltaMessenger::eventTapjoyAddCurrency->Add(this, &UIMgr::OnTapjoyFreeCurrency);
}

void UIMgr::OnDisable() { LxVeltaMessenger::eventTapjoyAddCurrency->RemoveAll(this); }

void UIMgr::OnTapjoyFreeCurrency(int value) { DataManager::S().AddCoin(value, true); }

const Prefab* UIMgr::GetUIPrefabByName(eUIClassName uiName) const {
  return TemplateOf(m_templates.screens, uiName);
}

const Prefab* UIMgr::GetCommonUIPrefabByName(Halvo::eUICommonClassName uiName) const {
  return TemplateOf(m_templates.common, uiName);
}

Node* UIMgr::Build(eUIClassName uiName) {
  const Prefab* prefab = GetUIPrefabByName(uiName);
  return prefab ? &Instantiate(*prefab, *m_goCanvas) : nullptr;
}

Node* UIMgr::FindScreen(eUIClassName uiName) const {
  Node* dialog = GetOpenedDialogByName(uiName);
  return dialog ? dialog : GetOpenedUIPanelByName(uiName);
}

std::map<eUIClassName, Node*> UIMgr::OpenScreens() const {
  std::map<eUIClassName, Node*> open;
  // `emplace` keeps the first entry, so an id open in two kinds yields the kept panel first, then
  // the stacked or game panel, then the dialog.
  for (const Screens* kind : {&m_dicDontDestroyPanel, &m_dicOpendPanel, &m_dicOpendDiglog}) {
    for (const auto& [id, screen] : *kind) {
      if (screen) open.emplace(id, screen.Get());
    }
  }
  return open;
}

Node* UIMgr::GetOpenedDialogByName(eUIClassName uiName) const {
  return Lookup(m_dicOpendDiglog, uiName);
}

Node* UIMgr::OpenUIDialog(eUIClassName uiName, const OnOpen& openActionCallBack) {
  if (Node* open = GetOpenedDialogByName(uiName)) return Opening(open, openActionCallBack);
  Node* dialog = Build(uiName);
  if (!dialog) return nullptr;
  m_dicOpendDiglog[uiName] = dialog;
  // Popups take rising orders: the first gets 1, the second 2, so a later one lies above. Dialogs
  // without such a canvas are not counted.
  if (auto* canvas = PopupCanvas(dialog)) canvas->sortingOrder = ++m_popupCount;
  return Opening(dialog, openActionCallBack);
}

void UIMgr::CloseUIDialog(eUIClassName uiName) {
  Node* dialog = GetOpenedDialogByName(uiName);
  m_dicOpendDiglog.erase(uiName);
  if (!dialog) return;
  dialog->Destroy();
  if (!PopupCanvas(dialog)) return;
  --m_popupCount;
  for (const auto& [id, other] : m_dicOpendDiglog) {
    auto* canvas = PopupCanvas(other.Get());
    if (canvas && canvas->sortingOrder > m_popupCount) --canvas->sortingOrder;
  }
}

Node* UIMgr::GetOpenedUIPanelByName(eUIClassName uiName) const {
  Node* kept = Lookup(m_dicDontDestroyPanel, uiName);
  return kept ? kept : Lookup(m_dicOpendPanel, uiName);
}

// The panel is registered before the callback runs, so the callback can already find it by id.
// `OpenPanel` is sent last, and not for system panels.
Node* UIMgr::OpenUIPanel(eUIClassName uiName, const OnOpen& openActionCallBack, bool bSystemPanel) {
  if (Node* open = Lookup(m_dicOpendPanel, uiName)) return Opening(open, openActionCallBack);
  Node* panel = Build(uiName);
  if (!panel) return nullptr;
  // Must come before the id is listed: the slide moves the top bar only when no stacked panel is
  // open yet.
  if (!bSystemPanel) SlideIn(uiName, *panel);
  m_dicOpendPanel[uiName] = panel;
  m_listOpenPanels.push_back(uiName);
  if (!bSystemPanel) m_listOpenNoSystemPanels.push_back(uiName);
  Opening(panel, openActionCallBack);
  if (!bSystemPanel) Halvo::Send(eUICommonMessage::OpenPanel);
  return panel;
}

// A slide belongs to the manager, not to its panel: the blocker must be released even when the
// panel is closed half-way.
Tween UIMgr::Slide(Node& panel, float toX) {
  return tween::Sequence(*this).Append(tween::MoveLocalX(panel, toX, MOVE_PANEL_DURATION));
}

void UIMgr::SlideIn(eUIClassName uiName, Node& panel) {
  TriggerBlockPanel(true);
  if (TopPanel* bar = m_listOpenPanels.empty() ? TopPanel::Find() : nullptr) {
    bar->MoveTopMenu(false, MOVE_PANEL_DURATION, std::string(NameOf(uiName)));
  }
  // The panel starts one canvas width to the side and keeps its height: on a canvas 1080 wide it
  // moves from x = 1080 to 0.
  panel.SetLocalPosition({Utils::GetCanvasSize().x, panel.LocalPosition().y});
  Slide(panel, 0).OnComplete(this, [this, uiName] {
    Halvo::Send(eUICommonMessage::EnterPanelOver, uiName);
    TriggerBlockPanel(false);
  });
}

// A system panel goes at once, without slide, blocker or messages. Any other takes the blocker
// here and gives it back in `FinishClosing`, at once when forced, else after the slide out.
void UIMgr::CloseUIPanel(eUIClassName uiName, bool bForceRemove, bool bSystemPanel) {
  Node* panel = Lookup(m_dicOpendPanel, uiName);
  if (!panel) return;
  if (bSystemPanel) {
    RemovePanel(uiName);
    if (m_listOpenPanels.empty()) return;
    if (Node* top = Lookup(m_dicOpendPanel, m_listOpenPanels.back())) top->SetActive(true);
    return;
  }
  TriggerBlockPanel(true);
  // The closing panel is still listed, so a size of 1 means that no other stacked panel remains
  // and the bar moves back.
  if (TopPanel* bar = m_listOpenPanels.size() < 2 ? TopPanel::Find() : nullptr) {
    bar->MoveTopMenu(true, MOVE_PANEL_DURATION, "");
  }
  if (bForceRemove) return FinishClosing(uiName);
  Halvo::Send(eUICommonMessage::OnClosePanelStart, uiName);
  Slide(*panel, Utils::GetCanvasSize().x).OnComplete(this, [this, uiName] {
    FinishClosing(uiName);
  });
}

// `ExitPanelOver` goes out while the panel can still be found by id, `ClosePanel` only after it
// has left the map and the lists.
void UIMgr::FinishClosing(eUIClassName uiName) {
  Halvo::Send(eUICommonMessage::ExitPanelOver);
  TriggerBlockPanel(false);
  RemovePanel(uiName);
  Halvo::Send(eUICommonMessage::ClosePanel, uiName);
}

void UIMgr::RemovePanel(eUIClassName uiName) {
  if (Node* panel = Lookup(m_dicOpendPanel, uiName)) panel->Destroy();
  m_dicOpendPanel.erase(uiName);
  std::erase(m_listOpenPanels, uiName);
  std::erase(m_listOpenNoSystemPanels, uiName);
}

// True means that closing has begun, not ended: the panel stays listed until its slide is over.
bool UIMgr::CloseLastOpenPanel() {
  if (m_listOpenPanels.empty()) return false;
  CloseUIPanel(m_listOpenPanels.back());
  return true;
}

// Shares the map with stacked panels but joins neither list, so `CloseLastOpenPanel` and
// `openPanelCount` pass over it.
Node* UIMgr::OpenGamePanel(eUIClassName uiName, const OnOpen& openActionCallBack) {
  if (Node* open = Lookup(m_dicOpendPanel, uiName)) return Opening(open, openActionCallBack);
  Node* panel = Build(uiName);
  if (!panel) return nullptr;
  m_dicOpendPanel[uiName] = panel;
  Halvo::Log::i("OpenGamePanel uiName:{0} success!", NameOf(uiName));
  return Opening(panel, openActionCallBack);
}

void UIMgr::CloseGamePanel(eUIClassName uiName) {
  if (!Lookup(m_dicOpendPanel, uiName)) return;
  RemovePanel(uiName);
  Halvo::Log::i("CloseGamePanel uiName:{0} success!", NameOf(uiName));
}

// A kept panel that exists is returned without running the callback; only a newly built one gets
// it.
Node* UIMgr::OpenDontDestroyPanel(eUIClassName uiName, const OnOpen& openActionCallBack) {
  if (Node* kept = Lookup(m_dicDontDestroyPanel, uiName)) return kept;
  Node* panel = Build(uiName);
  if (panel) m_dicDontDestroyPanel[uiName] = panel;
  return Opening(panel, openActionCallBack);
}

// Holds are counted: after two holds the first release leaves 1 and changes nothing, the second
// reaches 0 and hides the blocker. A new hold replaces the tap callback, even with an empty one.
// While the blocker panel has not been opened, calls are ignored and not counted.
void UIMgr::TriggerBlockPanel(bool bOpen, Action callBack) {
  auto* blocker = ComponentOf<BlockPanel>(Lookup(m_dicDontDestroyPanel, eUIClassName::BlockPanel));
  if (!blocker) return;
  // A release that no hold matches is not banked: it would lift some later hold at once.
  m_nBlockTime = bOpen ? m_nBlockTime + 1 : std::max(m_nBlockTime - 1, 0);
  if (!bOpen && m_nBlockTime > 0) return;
  blocker->node().SetActive(bOpen);
  blocker->SetClickCallBack(bOpen ? std::move(callBack) : nullptr);
}

}  // namespace patience
