/*
 * Chooses the cards of a game and lays them on the table. A start and a restart both reset the
 * state and go through dealCards, which keeps the current deal for a replay or asks ChooseDeal for
 * another, then lets LayOutDeal create the card objects. A choice that yields no listed deal ends
 * in a shuffle. The chosen deal stays in m_listCurrentGameCards, which is what makes a replay
 * possible.
 */
#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/file_mgr.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/log.h"
#include "gameflow/game_mgr.h"
#include "rewards/offers/fly_box/ui_fly_box.h"
#include "shell/cards/card_helper.h"
#include "shell/sfx_mgr.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

constexpr float kDealSoundDelay = 0.3f;
// The columns' top cards turn up one after the other.
constexpr float kFirstTurnDelay = 0.2f;
constexpr float kTurnInterval = 0.08f;

int Roll(int count) { return Random().Range(0, count); }

std::vector<std::string> ReadDealList(std::string_view name) {
  return FileMgr::ReadResourcesFile(name, '\n');
}

}  // namespace

// Both fields must be refreshed together: PickWinLine picks an index with the help of stepNums,
// and TakeLine applies it to winTxtList.
void GameManager::readWinConfig() {
  winTxtList = ReadDealList("win");
  stepNums = Solitaire::CountBuckets(winTxtList);
}

// The game data is set first because ChooseDeal and TakeLine write the description of the deal
// into it.
void GameManager::StartGame(GameData& gameData) {
  m_pGameData = gameData;
  m_view.m_goHideInMenu->SetActive(true);
  ChangeLeftOrRightHand();
  resetGameData();
  dealCards(GameMgr::S().GameDealType(), true);
}

void GameManager::RestartGame(bool bNewDeal) {
  resetGameData();
  m_pGameData->SetGameDifficulty(PlayerStorageMgr::S().isDrawThreeCard() ? 3 : 1);
  dealCards(GameMgr::S().GameDealType(), bNewDeal);
}

void GameManager::OnReplay() { GameMgr::S().RestartGame(false); }

void GameManager::PlayDealCardSound() { SFXMgr::S().Card(CardSound::DealOneRow); }

void GameManager::dealCards(eGameDealType type, bool bNewDeal) {
  // A second deal within 0.3 s would otherwise leave two sounds pending.
  m_dealSound.Cancel();
  m_dealSound = After(kDealSoundDelay, [this] { PlayDealCardSound(); });
  if (auto* flyBox = UIFlyBox::Current()) flyBox->Active(true);
  if (type == eGameDealType::Challenge) Halvo::Send(Halvo::eGameMessage::ShowChallengeDate);

  if (!bNewDeal && m_listCurrentGameCards.empty()) Halvo::Log::e("replay game data error");
  // A replay without remembered cards becomes a new deal.
  if (bNewDeal || m_listCurrentGameCards.empty()) m_listCurrentGameCards = ChooseDeal(type);
  LayOutDeal();
}

// The order of the tests decides: a challenge ignores the win count and the random flag, and the
// easy list is used only below kWinsToLeaveEasyDeals wins.
Solitaire::Deal GameManager::ChooseDeal(eGameDealType type) {
  const int wins = PlayerStorageMgr::S().totalSolitaireWinCount();
  std::optional<Solitaire::Deal> listed;
  if (type == eGameDealType::Challenge) {
    listed = TakeLine(ReadDealList("challenge"), DataManager::S().challengeID, "challenge");
  } else if (DataManager::S().NextGameIsRandomDeal()) {
    m_pGameData->SetGameInfo("random deal");
  } else if (wins < Solitaire::kWinsToLeaveEasyDeals) {
    const auto lines = ReadDealList("easy");
    listed = TakeLine(lines, Solitaire::PickEasyLine(wins, std::ssize(lines), Roll), "easy");
  } else if (const auto line =
                 Solitaire::PickWinLine(wins, VoGameConfig::GetGameDifficulty(), stepNums, Roll)) {
    listed = TakeLine(winTxtList, *line, "game");
  }
  return listed ? *listed : Solitaire::Shuffle(Roll);
}

// The index counts from 0. With 50 lines, 49 is the last one accepted, while 50 and -1 give
// nothing, which ChooseDeal answers with a shuffle.
std::optional<Solitaire::Deal> GameManager::TakeLine(const std::vector<std::string>& lines,
                                                     int index, std::string_view label) {
  m_pGameData->SetGameInfo(fmt::format("{}: {}", label, index));
  if (index < 0 || index >= std::ssize(lines)) return std::nullopt;
  return Solitaire::ParseDeal(lines[index]);
}

void GameManager::LayOutDeal() {
  const Solitaire::Board board = Solitaire::LayOut(m_listCurrentGameCards);
  const auto make = [this](Solitaire::Face face) -> Card& {
    return MakeCard(*CardHelper::Num2CardInfo(face.Number()));
  };
  // Column i receives i + 1 cards, and only the last of them, k == i, is turned up.
  for (int i = 0; i < TABLE_COLS; ++i) {
    for (int k = 0; k <= i; ++k) {
      Card& card = make(board.columns[i][k]);
      card.SetFront(false, 0);
      // Column 0 turns after 0.2 s, column 3 after 0.2 + 3 * 0.08 = 0.44 s.
      card.SetFront(k == i, kFirstTurnDelay + i * kTurnInterval);
      card.SetStatus(CardStatus::Table, i, k, true);
    }
  }
  RefreshNextCard();
  for (const auto face : board.stock.Cards()) {
    make(face).SetStatus(CardStatus::Pile, Card::kNoColumn, 0, true);
  }
  RefreshCardColliders();
  m_bLargerTextCard = PlayerStorageMgr::S().isLargerTextCard();
}

// The new card waits at the dealer's position until the caller gives it a place with SetStatus. It
// is also entered in allCards, where FindCard looks for it.
Card& GameManager::MakeCard(const CardInfo& info) {
  Card& card = Instantiate(m_view.cardPrefab, cardsContainer()).Require<Card>();
  card.node().SetLocalPosition(table_layout::kDealerPosition);
  card.SetInfo(info);
  allCards.push_back(card);
  return card;
}

}  // namespace patience
