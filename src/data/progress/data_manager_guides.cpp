/*
 * Decides which forced guides are due, remembers the finished ones as a comma-separated list of
 * ids, and serves the tables behind the Spider guide. NeedShowForceGuide only asks: a guide keeps
 * being due until FinishForceGuide lists it or its condition no longer holds. The two Spider
 * tables are maps keyed by id that must be read before use, and their getters hand out pointers
 * into those maps.
 */
#include <algorithm>

#include "data/progress/data_manager.h"
#include "data/storage/json_helper.h"
#include "data/storage/json_table.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "gameflow/game_mgr.h"
#include "tasks/sign_in/task_daily_sign.h"

namespace patience {
namespace {

using ConstData::eForceGuides;

bool IsInGameOfAKindWonBefore() {
  const GameMgr& game = GameMgr::S();
  const PlayerStorageMgr& storage = PlayerStorageMgr::S();
  if (!game.IsInGame()) return false;
  if (game.GameType() == eGameType::Solitaire) return storage.totalSolitaireWinCount() > 0;
  // Solitaire and Spider each need an earlier win of their own kind; any other type passes as soon
  // as a game is on.
  return game.GameType() != eGameType::Spider || storage.totalSpiderWinCount() > 0;
}

bool IsDue(eForceGuides guide) {
  const int wins = PlayerStorageMgr::S().totalWinCount();
  switch (guide) {
    // The count must match exactly: after a second win this guide is no longer due, even if it was
    // never finished.
    case eForceGuides::ForcePlay: return wins == 1;
    case eForceGuides::DailySignDoubleAD: return TaskDailySign::S().HasGuideFunction();
    case eForceGuides::ResultDoubleAD: return wins == 2;
    case eForceGuides::InGameSpinFreeAD: return wins >= 3 && IsInGameOfAKindWonBefore();
  }
  // A guide without a case above is due at any time until it is finished.
  return true;
}

bool IsListed(eForceGuides guide, const std::vector<std::string>& list) {
  // An entry that is no number parses to an empty value, which equals no guide.
  return std::ranges::any_of(
      list, [&](const std::string& entry) { return ParseInt(entry) == static_cast<int>(guide); });
}

}  // namespace

bool DataManager::NeedShowForceGuide(eForceGuides eForceGuideID) const {
  return IsDue(eForceGuideID) && !IsListed(eForceGuideID, m_listForceGuides);
}

void DataManager::FinishForceGuide(eForceGuides eForceGuideID) {
  if (IsListed(eForceGuideID, m_listForceGuides)) return;
  m_listForceGuides.push_back(std::to_string(static_cast<int>(eForceGuideID)));
  SetStringArray(kForceGuidesKey, ',', m_listForceGuides);
}

void DataManager::ClearForceGuides() {
  m_listForceGuides.clear();
  Prefs().DeleteKey(kForceGuidesKey);
  Prefs().Save();
}

void DataManager::ReadSpiderGuideDealData() {
  ReadResourceTable("SpiderDeals/SpiderGuideDeals", [&](const JsonData& row) {
    const auto cards = [&](const char* key) { return Split(JsonHelper::GetString(row, key), ','); };
    const int id = JsonHelper::GetInt(row, "DealID");
    // A repeated id replaces the earlier entry, so reading the table again renews the deals
    // instead of doubling them.
    m_dicSpiderGuideDeal[id] = {.id = id,
                                .finishRowCount = JsonHelper::GetInt(row, "FinishRowCount"),
                                .extraCards = cards("ExtraCards"),
                                .tableBackCards = cards("TableBackCards"),
                                .tableFrontCards = cards("TableFrontCards")};
  });
}

void DataManager::ReadSpiderGuideMovesData() {
  ReadResourceTable("SpiderDeals/SpiderGuideMoves", [&](const JsonData& row) {
    const int id = JsonHelper::GetInt(row, "MovesID");
    m_dicSpiderGuideMoves[id] = {.id = id,
                                 .startStackIndex = JsonHelper::GetInt(row, "BeginStackIndex"),
                                 .cardPos = JsonHelper::GetInt(row, "CardPos"),
                                 .endStackIndex = JsonHelper::GetInt(row, "EndStackIndex"),
                                 .onlyDrag = JsonHelper::GetInt(row, "OnlyDrag") == 1,
                                 .hintText = JsonHelper::GetString(row, "HintText")};
  });
}

const Spider::TDSpiderGuideDealData* DataManager::GetOneGuideSpiderDeal(int dealID) const {
  if (dealID == 0 || !m_dicSpiderGuideDeal.contains(dealID)) {
    dealID = Random().Range(1, static_cast<int>(m_dicSpiderGuideDeal.size()));
  }
  // The drawn id is looked up as well, because the table may be empty or lack that id; the result
  // is then null.
  return m_dicSpiderGuideDeal.contains(dealID) ? &m_dicSpiderGuideDeal.at(dealID) : nullptr;
}

const Spider::TDSpiderGuideMovesData* DataManager::GetSpiderGuideMoveData(int movesID) const {
  // Unlike a deal, a move is never replaced by a random one: 0 or an unknown id gives null.
  const bool known = movesID != 0 && m_dicSpiderGuideMoves.contains(movesID);
  return known ? &m_dicSpiderGuideMoves.at(movesID) : nullptr;
}

}  // namespace patience
