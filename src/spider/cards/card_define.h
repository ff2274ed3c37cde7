// The measures and times of Spider's cards that depend on the screen and the player's settings.
#pragma once

#include "engine/core/geometry.h"
#include "spider/rules/board/card.h"
#include "spider/rules/board/score.h"

namespace patience::Spider::CardDefine {

inline constexpr Vec2 kCardSize{64, 87};

enum class Action { Deal, Move, Flip, FixHeight, Shake, AutoHint, StopAutoHint, FinishOneRow };

/// Above 1 on a screen wider than 640 by 1066, so that ten cards still fill its width; but no more
/// than the height of the table leaves room for, since the table is never taller than that.
float GetCardScaleByScreenWidth();
/// The height of the bottom bar, in screen pixels.
float BottomBarPixels();
/// The step between the face-up cards of a column.
float GetVisibleCardSpaceY();
/// In seconds. The speed setting is read at each call.
float GetActionTime(Action actionType, bool bIgnoreSpeed = false);
/// Seconds at normal speed, under the player's speed setting.
float AtPlayerSpeed(float seconds);

/// The replay screen's choice of speed. It is only stored.
float WinRecordingSpeedRate();
void SetWinRecordingSpeedRate(float rate);

}  // namespace patience::Spider::CardDefine
