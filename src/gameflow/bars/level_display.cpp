/*
 * Works out the progress within a level and dresses trophy pictures; AddTrophy gives the base
 * child the name by which ShowTrophy finds it.
 */
#include "gameflow/bars/level_display.h"

#include "data/progress/data_manager.h"
#include "engine/ui/kit/kit.h"
#include "shell/res_mgr.h"

namespace patience {
namespace {

constexpr const char* kBaseName = "ImageBase";
constexpr int kLastLevelWithoutBase = 52;

}  // namespace

float LevelFraction(int level, int exp) {
  auto& data = DataManager::S();
  const int start = data.GetLevelExp(level);
  const int width = data.GetLevelExp(level + 1) - start;
  // With a level from 100 to 200, exp 150 gives 0.5. A width of 0 or less gives 1 and avoids the
  // division.
  return width > 0 ? Clamp01(float(exp - start) / width) : 1;
}

void ShowTrophy(Image& trophy, int level, bool trophyAtOwnSize) {
  trophy.sprite = ResMgr::S().GetTrophyIconByLevel(level);
  if (trophyAtOwnSize) trophy.SetNativeSize();

  Node* baseNode = trophy.node().FindChild(kBaseName);
  // A trophy without that child is fine and gets only its own picture.
  if (!baseNode) return;
  baseNode->SetActive(level > kLastLevelWithoutBase);
  auto& base = baseNode->Require<Image>();
  base.sprite = ResMgr::S().GetTrophyBaseByLevel(level);
  base.SetNativeSize();
}

Image& AddTrophy(Node& parent, Vec2 position, float scale) {
  Image& trophy = kit::Picture(parent, place::Center(position.x, position.y, 0, 0), Sprite());
  trophy.node().SetScale(scale);
  kit::Picture(trophy.node(), place::Center(0, -121, 0, 0), Sprite()).node().name = kBaseName;
  return trophy;
}

}  // namespace patience
