/*
 * Turns experience into levels and scores into percentages, both through tables that are loaded
 * once. Level thresholds are totals, not steps: m_dicLevelExp holds, for each level from 2 up, the
 * sum needed to reach it, and AddExp compares the running total with the next one. GetScorePercent
 * interpolates between the rows of m_dicScoreLevel.
 */
#include <algorithm>
#include <cmath>

#include "data/progress/data_manager.h"
#include "data/storage/json_helper.h"
#include "data/storage/json_table.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

constexpr int kExpPerLevelBeyondTable = 800;
constexpr float kPercent = 100;

}  // namespace

void DataManager::ReadLevelExpJsonData() {
  if (!m_dicLevelExp.empty()) return;
  // A row holds what it takes to leave its level.
  std::map<int, int> rows;
  ReadResourceTable("LevelExp", [&](const JsonData& row) {
    rows[JsonHelper::GetInt(row, "LevelID")] = JsonHelper::GetInt(row, "Exp");
  });
  int exp = 0;
  for (int level = 1; level < kMaxLevel; ++level) {
    // The row of level 10 gives the threshold of level 11. If it is the last row and holds 5000,
    // level 11 needs 5000 and level 12 needs 5800.
    exp = rows.contains(level) ? rows[level] : SaturatingAdd(exp, kExpPerLevelBeyondTable);
    m_dicLevelExp.emplace_hint(m_dicLevelExp.end(), level + 1, exp);
  }
}

int DataManager::LevelOf(int exp) const {
  int reached = 1;
  for (const auto& [level, needed] : m_dicLevelExp) {
    // Thresholds are visited by rising level, so the last match is kept. An exp of 0 stays at
    // level 1 even if a threshold is 0.
    if (exp != 0 && needed <= exp) reached = level;
  }
  return reached;
}

void DataManager::AddExp(int nAddExpNum) {
  m_nExp = SaturatingAdd(m_nExp, nAddExpNum);
  PlayerStorageMgr::S().set_exp(m_nExp);
  // One call raises the level by one at most.
  if (m_nLevel < kMaxLevel && m_nExp >= GetNextLevelNeedExp()) ++m_nLevel;
}

int DataManager::GetLevelExp(int nLevel) const {
  const auto found = m_dicLevelExp.find(std::min(nLevel, kMaxLevel));
  // Level 1 has no entry, so it needs 0.
  return found == m_dicLevelExp.end() ? 0 : found->second;
}

int DataManager::GetNextLevelNeedExp() const {
  const auto found = m_dicLevelExp.find(std::min(m_nLevel + 1, kMaxLevel));
  return found == m_dicLevelExp.end() ? -1 : found->second;
}

void DataManager::ReadScoreLevelJsonData() {
  if (!m_dicScoreLevel.empty()) return;
  ReadBundledTable("ScoreLevelInfo", [&](const JsonData& row) {
    m_dicScoreLevel[JsonHelper::GetInt(row, "MaxScore")] = JsonHelper::GetFloat(row, "MaxLevel");
  });
}

// In single precision throughout: in double, many of the shares truncate to one less.
int DataManager::GetScorePercent(int score) const {
  if (m_dicScoreLevel.empty()) return 0;
  const auto above = m_dicScoreLevel.lower_bound(score);
  if (above == m_dicScoreLevel.end()) return TruncateToInt(std::prev(above)->second * kPercent);
  const auto [high, highShare] = *above;
  if (high == score || above == m_dicScoreLevel.begin()) return TruncateToInt(highShare * kPercent);

  const auto [low, lowShare] = *std::prev(above);
  // With shares 0.2 at score 100 and 0.4 at 200, a score of 150 gives 30. The two keys differ, so
  // the divisor is never 0.
  const float share = lowShare + (highShare - lowShare) * static_cast<float>(score - low) /
                                     static_cast<float>(high - low);
  return TruncateToInt(std::nearbyint(share * kPercent));  // halves go to the even neighbour
}

}  // namespace patience
