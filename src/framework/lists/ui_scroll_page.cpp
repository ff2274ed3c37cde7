/*
 * Turns a finished drag into a page number, then eases the strip towards that page on each frame
 * until it is close enough to stop. OnBeginDrag halts the easing and notes where the strip was;
 * OnEndDrag compares with that and starts it again.
 */
#include "framework/lists/ui_scroll_page.h"

#include "engine/core/console.h"
#include "engine/services.h"
#include "engine/ui/image.h"

namespace patience {
namespace {

constexpr float kFlickSeconds = 0.3f;
constexpr float kArrivedWithin = 0.1f;

}  // namespace

void UIScrollPage::OnButton(int buttonNO) { Console::Info(fmt::format("OnButton: {}", buttonNO)); }

void UIScrollPage::OnBeginDrag() {
  needMove = false;
  beginX = contentTrans->LocalPosition().x;
  dragTime = 0;
}

void UIScrollPage::OnEndDrag() {
  needMove = true;
  dt = 0;
  const float endX = contentTrans->LocalPosition().x;
  // After 0.3 seconds or less any distance will do; a slower drag must pass 320 of the 640 units.
  const float threshold = dragTime > kFlickSeconds ? screenWidth / 2 : 0;
  if (endX > beginX + threshold) curPage = std::max(curPage - 1, 0);
  if (endX < beginX - threshold) curPage = std::min(curPage + 1, totalPages - 1);
}

void UIScrollPage::OnFrame() {
  dragTime += Time::Delta();
  if (!needMove) return;
  dt += Time::Delta();
  // Page 0 rests at 640, page 1 at 0 and page 2 at -640.
  const float targetX = screenWidth - screenWidth * curPage;
  Vec2 position = contentTrans->LocalPosition();
  position.x = Lerp(position.x, targetX, Clamp01(dt));
  contentTrans->SetLocalPosition(position);
  if (std::abs(position.x - targetX) >= kArrivedWithin) return;

  needMove = false;
  for (int i = 0; i < std::ssize(dots); ++i) dots[i]->sprite = i == curPage ? curDotSp : otherDotSp;
}

}  // namespace patience
