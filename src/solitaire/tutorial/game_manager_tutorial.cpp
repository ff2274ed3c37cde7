// The tutorial's course: its deal, and the way from step to step.

#include <map>

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/log.h"
#include "gameflow/game_mgr.h"
#include "shell/actions/rotate.h"
#include "shell/actions/scale_action.h"
#include "shell/screens/ui_mgr.h"
#include "solitaire/game_manager.h"
#include "solitaire/tutorial/guide_parser.h"
#include "tasks/dialogs/text_dialog.h"
#include "tasks/dialogs/tutorial_done_dialog.h"

namespace patience {
namespace {

// Deals are numbered from 1. This one is also special at its end: `HandleGuideFinished` lets the
// player go on with it, while other deals lead to the closing dialog.
constexpr int kFirstDeal = 1;
constexpr float kFirstStepDelay = 0.3f;
constexpr float kReadingTime = 1.5f;
// Tags the delayed switch that `ShowHint` schedules, so that `CancelCalls` can drop it.
constexpr char kAutoSwitch[] = "AutoSwitchGameGuide";

// What a step may name as its "method".
void CallByName(GameManager& table, const std::string& name) {
  static const std::map<std::string, void (GameManager::*)()> kOperations{
      {"AutoSwitchGameGuide", &GameManager::AutoSwitchGameGuide},
      {"CheckAutoFinish", &GameManager::CheckAutoFinish},
      {"DealMagicWand", &GameManager::DealMagicWand},
      {"ExchangePileAndTrans", &GameManager::ExchangePileAndTrans},
      {"HandleGuideFinished", &GameManager::HandleGuideFinished},
      {"HandleQuitGuide", &GameManager::HandleQuitGuide},
      {"HideTutorial", &GameManager::HideTutorial},
      {"OnAutoFinish", &GameManager::OnAutoFinish},
      {"OnChangeAuto", &GameManager::OnChangeAuto},
      {"OnClickHint", &GameManager::OnClickHint},
      {"OnReplay", &GameManager::OnReplay},
      {"StopTutorial", &GameManager::StopTutorial},
      {"Undo", &GameManager::Undo},
  };
  const auto found = kOperations.find(name);
  // An unknown name is only logged. Nothing here advances the guide, so it stays on that step.
  if (found == kOperations.end()) return Halvo::Log::e("unknown tutorial method: {0}", name);
  (table.*found->second)();
}

}  // namespace

void GameManager::ShowTutorial(GameData& gameData) {
  m_pGameData = gameData;
  m_view.m_goHideInMenu->SetActive(true);
  resetGameData();
  // Success ends here, with the first step already scheduled. Otherwise the tutorial flag is
  // cleared and an ordinary game starts in its place.
  if (PrepareGuideData(kFirstDeal)) return;

  Halvo::Log::e("the tutorial's deal is missing or incomplete");
  GameMgr::S().set_isInTutorial(false);
  gameData.Reset(0, 0, 0);
  ChangeLeftOrRightHand();
  RestartGame(true);
}

bool GameManager::PrepareGuideData(int gid) {
  const auto& deals = GuideParser::Deals();
  // The range is tested before the list is indexed, so 0 or a number past the end answers false
  // and leaves the table untouched.
  if (gid < 1 || gid > std::ssize(deals) || !deals[gid - 1].IsComplete()) return false;
  ConstructDeal(deals[gid - 1]);
  m_guideStepIndex = 0;
  m_guideCardNums = 0;
  m_guideDeal = deals[gid - 1];
  m_nextGuideStep = After(kFirstStepDelay, [this] { NextGuideStep(); });
  return true;
}

void GameManager::ConstructDeal(const GuideDeal& deal) {
  // `HandleGuideCardMoved` swallows this many calls, so that laying out the deck does not count as
  // the player's moves. It has to be set before the first card is placed.
  m_nDealCards = Solitaire::kDeckSize;
  m_bLargerTextCard = PlayerStorageMgr::S().isLargerTextCard();
  const auto make = [this](GuideCard guideCard) -> Card& {
    // The card is a copy, so setting its size leaves the stored deal as it was.
    guideCard.cardInfo.isLarge = m_bLargerTextCard;
    Card& card = MakeCard(guideCard.cardInfo);
    card.SetFront(guideCard.front, 0);
    return card;
  };
  for (int i = 0; i < TABLE_COLS; ++i) {
    int k = 0;
    for (const auto& card : deal.tables[i]) make(*card).SetStatus(CardStatus::Table, i, k++, false);
  }
  for (const auto& card : deal.draw)
    make(*card).SetStatus(CardStatus::Pile, Card::kNoColumn, 0, true);
  for (int i = 0; i < TOTAL_SUITS; ++i) {
    if (!deal.foundation[i]) continue;
    GuideCard card{.front = true, .cardInfo = deal.foundation[i]->cardInfo};
    // The deal names only the top card of a foundation, and the cards below it are filled in: a 3
    // makes the Ace, the 2 and the 3.
    for (int rank = Solitaire::kAce; rank <= deal.foundation[i]->cardInfo.cardNum; ++rank) {
      card.cardInfo.cardNum = rank;
      make(card).SetStatus(CardStatus::Dest, i, 0, true);
    }
  }
  RefreshCards(false);
}

// Starts the step at the current index without advancing it. The count of moved cards begins again
// at 0, and past the last step the guide finishes.
void GameManager::NextGuideStep() {
  m_guideCardNums = 0;
  HideGuideHint();
  if (!m_guideDeal) return;
  if (m_guideStepIndex >= m_guideDeal->steps.size()) {
    m_guideStep.reset();
    return HandleGuideFinished();
  }
  m_guideStep = m_guideDeal->steps[m_guideStepIndex];
  if (m_guideStep->method.empty()) return HandleGuideStep(*m_guideStep);
  // The call carries its own copy of the name, because `m_guideStep` may be replaced or reset
  // before it runs. Keeping the handle lets `ClearGuideRes` cancel it.
  m_nextGuideStep = After(0, [this, name = m_guideStep->method] { CallByName(*this, name); });
}

void GameManager::AdvanceGuide() {
  ++m_guideStepIndex;
  NextGuideStep();
}

void GameManager::EndGuideStep() {
  HideGuideHint();
  // Text meant for the end of a step is shown instead of advancing at once. In a step without a
  // source, the bubble's callbacks then move the guide on.
  if (m_guideStep && m_guideStep->HasHintAt(GuideHintWhen::Tail)) {
    ShowHint(*m_guideStep);
  } else {
    AdvanceGuide();
  }
}

void GameManager::HandleGuideCardMoved(Card& card, bool animated) {
  if (m_nDealCards > 0) {
    --m_nDealCards;
    return;
  }
  if (!animated || !m_guideStep || !GameMgr::S().isInTutorial()) return;
  if (!m_guideStep->destination.IsCardInArea(card)) return;
  // A step that moves three cards ends on the third arrival at its destination. Moves that are not
  // animated or go elsewhere do not count.
  if (++m_guideCardNums < m_guideStep->cards) return;
  m_guideCardNums = 0;
  EndGuideStep();
}

void GameManager::ShowHint(const GuideStep& step) {
  if (!step.hint || step.hint->type != GuideHintType::Guide) return;
  // The bubble outlasts its step when the next one has no text.
  const auto isReading = [this, index = m_guideStepIndex, textStep = !step.source.IsValid()] {
    return textStep && index == m_guideStepIndex;
  };
  const auto next = [this, isReading] {
    // Drops the pending automatic switch first, otherwise the same step could be advanced twice.
    CancelCalls(kAutoSwitch);
    if (!isReading()) return;
    UIMgr::current()->HideGrayPanel();
    AdvanceGuide();
  };
  const auto textDone = [this, isReading] {
    if (isReading())
      After(
          kReadingTime, [this] { AutoSwitchGameGuide(); }, kAutoSwitch);
  };
  TextDialog::ShowText(Tr(step.hint->text), Guard(next), Guard(textDone));
}

// Goes through `EndGuideStep` rather than advancing directly, so a step's closing text still gets
// its turn.
void GameManager::AutoSwitchGameGuide() {
  UIMgr::current()->HideGrayPanel();
  EndGuideStep();
}

void GameManager::HandleGuideFinished() {
  DisableAllUserOps();
  GrayAllCards(false);
  if (m_guideDeal && m_guideDeal->gid != kFirstDeal) {
    TextDialog::Close(true);
    CancelCalls(kAutoSwitch);
    HandleQuitGuide();
  } else {
    StopTutorial();  // the player finishes the deal freely
  }
}

void GameManager::StopTutorial() {
  ClearGuideRes();
  CancelCalls(kAutoSwitch);
  TextDialog::Close(false);
}

void GameManager::HandleQuitGuide() {
  UIMgr::current()->TriggerBlockPanel(false);
  // Without a deal `NextGuideStep` does nothing, so a late call cannot start another step behind
  // the dialog. Closing the guide for good waits for the dialog's callback.
  m_guideDeal.reset();
  TutorialDoneDialog::Show(Guard([this] { HideTutorial(); }));
}

void GameManager::HideTutorial() {
  StopTutorial();
  GameMgr::S().StartGame(eGameDealType::Play, 0, GameMgr::kStoredSuitCount, GameMgr::kAnyGameNumber,
                         eGameType::Spider);
}

// Undoes what the steps have set up. Clearing the step also makes the touch handlers leave the
// finger alone, and the cancelled call cannot bring the guide back. The stock and the card
// colliders, switched off by `DisableAllUserOps`, work again afterwards.
void GameManager::ClearGuideRes() {
  m_guideDeal.reset();
  m_guideStep.reset();
  HideGuideHint();
  m_nextGuideStep.Cancel();
  cardsContainer().Require<Rotate>().rotateTime = 0;
  cardsContainer().Require<ScaleAction>().times = 0;
  m_view.pileGO->SetActive(true);
  RefreshCardColliders();
}

const CardList* GameManager::GetDestList(int cardSuit) const {
  for (const CardList& pile : destLists) {
    // A foundation's suit is that of its bottom card, so any suit may lie on any foundation. Null
    // means that the suit has not been started.
    if (!pile.empty() && pile.front()->Face().Suit() == cardSuit) return &pile;
  }
  return nullptr;
}

}  // namespace patience
