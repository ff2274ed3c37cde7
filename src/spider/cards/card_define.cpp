#include "spider/cards/card_define.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "gameflow/bars/bar_layout.h"

namespace patience::Spider::CardDefine {
namespace {

// The scale of a screen of 800 by 1066. A long column still fits above the bottom bar at full
// spacing; a wider screen leaves its room beside the columns.
constexpr float kMostCardScale = 1.25f;

struct Stored {
  float m_fSpiderCardScaleRate = -1;  // until first asked for
  float m_fWinRecordingSpeedRate = 1;
};
RunStatic<Stored> g_stored;

}  // namespace

float GetCardScaleByScreenWidth() {
  float& scale = g_stored->m_fSpiderCardScaleRate;
  if (scale < 0) {
    const float reference = CanvasScaler::kReferenceSize.y / CanvasScaler::kReferenceSize.x;
    const float ratio = Screen::Size().y / Screen::Size().x;
    scale = std::min(ratio < reference ? reference / ratio : 1, kMostCardScale);
  }
  return scale;
}

float BottomBarPixels() { return kBottomBarHeight * CanvasScaler::PixelsPerUnit(); }

float GetVisibleCardSpaceY() {
  constexpr float kLargePrint = 34, kNormalPrint = 31;
  return (PlayerStorageMgr::S().isLargerTextCard() ? kLargePrint : kNormalPrint) *
         GetCardScaleByScreenWidth();
}

float GetActionTime(Action actionType, bool bIgnoreSpeed) {
  constexpr float kFinishOneRow = 0.8f, kFixHeight = 0.1f, kMove = 0.2f;
  if (actionType == Action::FinishOneRow) return kFinishOneRow;
  if (actionType == Action::FixHeight) return kFixHeight;
  return actionType == Action::Move && bIgnoreSpeed ? kMove : AtPlayerSpeed(kMove);
}

float AtPlayerSpeed(float seconds) { return seconds / PlayerStorageMgr::S().animationSpeed(); }

float WinRecordingSpeedRate() { return g_stored->m_fWinRecordingSpeedRate; }
void SetWinRecordingSpeedRate(float rate) { g_stored->m_fWinRecordingSpeedRate = rate; }

}  // namespace patience::Spider::CardDefine
