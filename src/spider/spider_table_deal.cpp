#include <fmt/format.h>

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "gameflow/game_mgr.h"
#include "rewards/offers/fly_box/ui_fly_box.h"
#include "spider/rules/board/spider_info.h"
#include "spider/rules/deal/deal.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

using Halvo::eGameMessage;

constexpr float kFlyBoxDelay = 0.1f;

bool IsChallenge() { return GameMgr::S().GameDealType() == eGameDealType::Challenge; }

}  // namespace

void SpiderTable::StartGame(GameData& gameData, int nSpecialDifficult, int nGameNumber,
                            bool isResume, const std::string& savedSpider) {
  const auto saved = isResume ? SpiderInfo::Parse(savedSpider) : std::nullopt;
  if (isResume && !saved) GameMgr::S().ClearGame();
  if (saved) gameData.SetGameDifficulty(saved->board.CountSuits());

  m_nGameNumber = m_nLastGameNumber = saved ? saved->m_nGameNumber : nGameNumber;
  m_nSpecialDifficult = saved ? saved->m_nSpecialDifficult : nSpecialDifficult;
  m_nSuitHardCount = gameData.GameDifficulty();
  m_pGameData = gameData;
  gameData.SetIsRandomDeal(false);
  Reset();
  After(kFlyBoxDelay, [] {
    if (auto* flyBox = UIFlyBox::Current()) flyBox->Active(true);
  });
  if (saved) {
    Resume(*saved);
  } else {
    CreateAndInitCards();
  }
  if (IsChallenge()) Halvo::Send(eGameMessage::ShowChallengeDate);
}

void SpiderTable::StartGameWithSavedData(const std::string& savedSpider, GameData& gameData) {
  StartGame(gameData, gameData.GameSubDifficulty(), kNoDealNumber, true, savedSpider);
}

void SpiderTable::RestartGame(bool bNewDeal) {
  if (bNewDeal) m_nLastGameNumber = std::exchange(m_nGameNumber, kNoDealNumber);
  // The abandoned position is counted as lost; a replay of its deal is saved from its own first
  // move.
  GameMgr::S().ClearGame();
  m_pGameData->Reset(0, 0, 0);
  Reset();
  CreateAndInitCards();
}

void SpiderTable::OnClickTestDeal() {
  m_testEnvironment = true;
  RestartGame(false);
}

void SpiderTable::CreateAndInitCards() {
  const DealShape shape = VoGameConfig::VersionIsNew()
                              ? DealShape{}
                              : OlderFlowShape(m_nSpecialDifficult, m_nSuitHardCount);
  m_nGameNumber = ChooseDealNumber();
  const Board deal = m_testEnvironment ? ProcessSpecialDeals(GetTestGame(), kFullStockRows)
                                       : MakeDeal(m_nGameNumber, m_nSuitHardCount, shape);
  m_listUndoStack.Clear();
  m_nNeedFinishCount = deal.RunsToFinish();
  for (const Card& face : deal.completed) {
    const int slot = NextFinishSlot();
    LandInSlot(AddFinishedCard(face), slot);
  }
  FitStockArea(static_cast<int>(deal.stock.size()) - 1);
  PrepareDeal(deal);
  AnnounceDeal();
  dealCards(true);
}

int SpiderTable::ChooseDealNumber() {
  std::optional<int> number;
  if (IsChallenge()) {
    number = ChallengeDealNumber(DataManager::S().challengeDateStr);
  } else if (m_nGameNumber != kNoDealNumber) {
    number = m_nGameNumber;
  } else {
    const DealRequest request{PlayerStorageMgr::S().totalWinCount(), m_nSuitHardCount,
                              m_nLastGameNumber};
    number = BeginnerDealNumber(request, m_listEasyDeals,
                                [](int count) { return Random().Range(0, count); });
    m_nLastGameNumber = number.value_or(m_nLastGameNumber);
  }
  return number.value_or(ClockDealNumber(DateTime::Now().ToReading().time_since_epoch()));
}

SpiderCard& SpiderTable::AddFinishedCard(const Card& face, char joint) {
  const int slot = NextFinishSlot();
  SpiderCard& card = NewCard(face, *m_piles.m_goFinishCards[slot], joint);
  card.ChangeSortingOrder(FinishOrder(card, slot), false);
  card.Reveal(true);
  return *m_listCompleted.emplace_back(card);
}

void SpiderTable::AnnounceDeal() {
  m_pGameData->SetGameInfo(fmt::format("S:{}\n #{}", m_nSuitHardCount, m_nGameNumber));
}

void SpiderTable::Resume(const SpiderInfo& saved) {
  m_pGameData->Reset(saved.m_nMoves, saved.m_nScore, saved.m_nPlayedTime);
  m_listUndoStack.Stack = saved.m_listUndoStack;
  ProcessSavedCards(saved.board);
  AnnounceDeal();

  // The game may have been saved while a run was leaving, before it was taken off or counted.
  m_nNeedFinishCount = saved.board.RunsToFinish();
  FinishCompleteRuns(StackCount);
  if (m_nNeedFinishCount == 0) {
    StartForbiddenOperationTimer(CardDefine::GetActionTime(CardDefine::Action::FinishOneRow));
    EndGameSoon();
  }
}

void SpiderTable::ProcessSavedCards(const Board& board) {
  constexpr char kJoint = '_';
  for (const Card& face : board.completed) AddFinishedCard(face, kJoint);

  // The stock keeps the place it had when the deal began; only its highlight narrows with each row
  // dealt. Neither the undo list nor the stock tells how many rows that was, since the wand empties
  // the one and may take a row from the other. Only the newer flow saves, and all of its deals,
  // challenges and the developer's deal too, begin with a full stock.
  const int rows = static_cast<int>(board.stock.size());
  const int dealtRows = std::max(DealShape{}.stockRows - rows, 0);
  FitStockArea(rows + dealtRows);
  WidenStockHighlight(-dealtRows);
  PlaceCards(board, kJoint, true);
}

std::string SpiderTable::SaveToJson() const {
  return SpiderInfo{Snapshot(),           m_listUndoStack.Stack,     m_pGameData->Moves(),
                    m_pGameData->Score(), m_pGameData->PlayedTime(), m_nGameNumber,
                    m_nSpecialDifficult,  m_nNeedFinishCount}
      .SaveToJson();
}

// The cards that the wand holds are in no pile, and a won game must not come back.
void SpiderTable::SaveGame() {
  if (VoGameConfig::VersionIsNew() && !IsWandAtWork() && !m_bGameOver) GameMgr::S().SaveGame();
}

}  // namespace patience::Spider
