#include "framework/log.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/game_mgr.h"
#include "shell/sfx_mgr.h"
#include "solitaire/magic_wand_behaviour.h"
#include "spider/rules/moves/wand.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

constexpr float kWandLock = 6;
constexpr float kWandScale = 0.8f;
constexpr float kPullSeconds = 0.2f;
constexpr float kLandingStagger = 0.05f;
// The pulled cards line up downward from here, in world units.
constexpr float kLineTop = 0.5f;
constexpr float kLineStep = 0.17f;

}  // namespace

bool SpiderTable::CanUseMagic() const {
  return std::ranges::any_of(m_listStacks,
                             [](const CardStack& stack) { return stack.Count() > 0; });
}

void SpiderTable::UseMagicToFinish() {
  if (m_bForbiddenOperation) Halvo::Log::w("forbidden time use magic! why???");
  if (IsWandAtWork() || m_bGameOver) return;
  StopHint();
  PutBackPickedUpRun();
  // A run that is about to leave by itself is not one for the wand to gather.
  for (CardStack& stack : m_listStacks) {
    if (stack.ContainsCompleteRun()) TakeOffCompleteRun(stack);
  }
  const auto plan = PlanWand(Snapshot());
  if (!plan) return;

  Halvo::Send(Halvo::eGameMessage::TriggerLoseHint, false);
  StartForbiddenOperationTimer(kWandLock);
  m_pGameData->TriggerGameTimer(true);
  m_pGameData->SetUseMagic(true);
  CardList& cards = m_wand.emplace(WandWork{}).needCards;
  for (const auto& [inStock, pile, position] : *plan) {
    cards.push_back(inStock ? m_listExtras[pile][position] : CardAt({pile, position}));
  }
  ShowBarsAroundWand(false);

  const Vec2 king = cards.back()->node().Position();
  m_wandEffect = Instantiate(m_view.m_prefabMagicWand, node());
  m_wandEffect->SetScale(kWandScale);
  m_wandEffect->SetPosition(king);
  m_wandEffect->Require<MagicWandBehaviour>().SetKnockOnCallback(Guard([this, king] {
    SFXMgr::S().Effect(EffectSound::UseMagicWand);
    MoveNextMagicListCard(king.x);
  }));
  m_bShoweMagicWand = false;
}

void SpiderTable::MoveNextMagicListCard(float fDestX) {
  const int left = static_cast<int>(m_wand->needCards.size());
  const int pulled = kRunLength - left;
  SpiderCard& card = *m_wand->pulled.emplace_back(m_wand->needCards.back());
  Node& slot = *m_piles.m_goFinishCards[NextFinishSlot()];
  TakeFromItsPile(card);
  card.CompleteAnimations();
  card.Reveal(false);
  card.SetTouchEnable(false);
  card.MoveUnder(slot);
  card.ChangeSortingOrder(SpiderCard::kLift + pulled, false);
  SFXMgr::S().Card(CardSound::Move);

  const Vec2 inLine = slot.ToLocal({fDestX, kLineTop - kLineStep * pulled});
  card.FlyTo(inLine, kPullSeconds).OnComplete(&card, [this, &card, left, fDestX] {
    card.FlyTo({0, 0}, CardDefine::GetActionTime(CardDefine::Action::Move, true))
        .SetDelay(left * (CardDefine::AtPlayerSpeed(kLandingStagger) + kPullSeconds))
        .SetEase(Ease::InOutSine)
        .OnComplete(&card, [this, &card] { LandMagicCard(card); });
    m_wand->needCards.pop_back();
    if (!m_wand->needCards.empty()) MoveNextMagicListCard(fDestX);
  });
}

void SpiderTable::TakeFromItsPile(const SpiderCard& card) {
  if (const auto place = Find(card)) return GetStack(place->column).RemoveRange(place->position, 1);
  for (CardList& row : m_listExtras) std::erase(row, &card);
  if (std::erase_if(m_listExtras, std::mem_fn(&CardList::empty)) == 0) return;
  // The rows after an emptied one slide down into its place, where the next deal, its undo and a
  // relaunch look for them, and the highlight narrows as for a row dealt.
  for (int row = 0; row < CountOfExtraDealingsLeft(); ++row) {
    for (const auto& rest : m_listExtras[row]) rest->MoveUnder(*m_piles.m_goExtraRows[row]);
  }
  SettleStock();
  WidenStockHighlight(-1);
}

void SpiderTable::LandMagicCard(SpiderCard& card) {
  const bool king = card.Value() == CardDefine::Value::King;
  // Slow frames delay each pull a little, and the King must still be the last to land.
  while (king && m_wand->pulled.size() > 1) m_wand->pulled.back()->CompleteAnimations();
  std::erase(m_wand->pulled, &card);
  SFXMgr::S().Card(CardSound::Move);
  LandInSlot(card, NextFinishSlot());
  m_listCompleted.emplace_back(card);
  if (king) FinishMagicRun(card);
}

void SpiderTable::FinishMagicRun(SpiderCard& king) {
  m_wand.reset();
  ShowBarsAroundWand(true);
  PlaySameSuitParicle(king);
  --m_nNeedFinishCount;
  m_listUndoStack.Clear();
  for (CardStack& stack : m_listStacks) stack.FixAllAfterUseMagic();
  m_pGameData->AddScore(RunScore(m_nSuitHardCount));
  if (!CheckWin()) {
    SaveGame();
    // Closing the gap that a pulled card left can complete another run.
    if (!FinishCompleteRuns(StackCount)) CheckLose();
  } else if (!std::exchange(m_bGameOver, true)) {
    StopHint();
    GameMgr::S().ClearGame();
    GameMgr::S().EndGame(true);
  }
}

void SpiderTable::ShowBarsAroundWand(bool shown) {
  if (auto* bottom = BottomPanel::Find()) bottom->node().SetActive(shown);
  if (auto* top = TopPanel::Find()) top->TriggerGameTopMenuButton(shown);
}

}  // namespace patience::Spider
