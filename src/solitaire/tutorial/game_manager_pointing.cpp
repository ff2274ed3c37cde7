// How a step of the tutorial looks: the table greyed but for its cards, and a finger on them.

#include "engine/scene/box_collider.h"
#include "shell/screens/ui_mgr.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

constexpr float kFingerDelay = 1;
// From the card, in canvas units. Of a run only the top strip shows.
constexpr Vec2 kFingerOnCard{48, -50};
constexpr Vec2 kFingerOnRun{48, -22};
// How far the hand reaches to the right of its fingertip.
constexpr float kHandReach = 96;

void Gray(const CardList& cards, bool enabled) {
  for (const auto& card : cards) card->EnableGrayCover(enabled);
}

// The pile that the player takes cards from by hand; a step cannot start on a foundation.
std::optional<Solitaire::Place> SourceOf(const GuideStep& step) {
  if (step.IsDraw() || step.source.area == GuideArea::Foundation) return std::nullopt;
  return step.source.Place();
}

}  // namespace

void GameManager::HandleGuideStep(const GuideStep& step) {
  DisableAllUserOps();
  if (step.source.IsValid()) {
    GrayAllCards(true);
  } else {
    UIMgr::current()->ShowGrayPanel(-1);
  }
  if (step.HasHintAt(GuideHintWhen::Head)) ShowHint(step);
  if (!step.source.IsValid()) return;

  if (step.IsDraw()) m_view.pileGO->SetActive(true);
  if (const auto source = SourceOf(step)) {
    for (const auto& card : TopCards(*source, step.cards)) {
      card->EnableGrayCover(false);
      card->cardCollider().SetEnabled(true);
    }
  }
  ShowGuideHintLater();
  if (const auto to = step.destination.Place()) {
    Gray(to == Solitaire::kWaste ? TopCards(Solitaire::kStock, 1) : Cards(*to), false);
  }
}

void GameManager::DisableAllUserOps() {
  m_view.pileGO->SetActive(false);
  for (const auto& card : allCards) card->cardCollider().SetEnabled(false);
}

void GameManager::GrayAllCards(bool enabled) {
  for (const CardList& column : tableLists) Gray(column, enabled);
  for (const CardList& foundation : destLists) Gray(foundation, enabled);
  Gray(transList, enabled);
  Gray(TopCards(Solitaire::kStock, 1), enabled);
}

void GameManager::ShowGuideHintLater() {
  HideGuideHint();
  m_showGuideHint = After(kFingerDelay, [this] { ShowGuideHint(); });
}

void GameManager::ShowGuideHint() {
  if (!m_guideStep) return;
  const GuideStep& step = *m_guideStep;
  const auto place = step.IsDraw() ? Solitaire::kStock : SourceOf(step);
  const int depth = step.IsDraw() ? 1 : step.cards;
  if (!place || depth < 1 || depth > std::ssize(Cards(*place))) return;
  ShowFinger(*TopCards(*place, depth).front(), depth == 1 || place == Solitaire::kWaste);
}

void GameManager::HideGuideHint() {
  m_showGuideHint.Cancel();
  HideFinger();
}

void GameManager::ShowFinger(const Card& card, bool single) {
  HideFinger();
  Node& finger = PointAt(card, m_view.fingerPrefab, single ? kFingerOnCard : kFingerOnRun);
  m_guideFingerGO = finger;
  // At the right edge, over the stock, the hand comes from the left.
  if (Node* tip = finger.FindChild("Fingertip")) {
    const float right = m_view.canvasGO->WorldRect().Max().x;
    if (tip->Position().x + kHandReach * tip->WorldScale().x > right) tip->scale.x = -1;
  }
}

void GameManager::HideFinger() {
  if (const auto finger = std::exchange(m_guideFingerGO, nullptr)) finger->Destroy();
}

void GameManager::HandleTouchBegan(const Card&) {
  if (m_guideStep) HideGuideHint();
}

void GameManager::HandleTouchEnd(const Card&) {
  if (m_guideStep) ShowGuideHintLater();
}

}  // namespace patience
