/*
 * Emits one copy at a time on a countdown, taking the cards from the back of the list, and hands
 * copies that have ended back to the cache. Play starts the countdown, OnFrame runs it, and Stop
 * follows when no card and no copy is left. Play does not rewind: mIndex still counts the cards
 * finished before.
 */
#include "shell/motion/waterfall_ani.h"

#include <ranges>

#include "engine/services.h"
#include "shell/cards/card_limit.h"
#include "shell/motion/motion2d_cache_mgr.h"
#include "solitaire/card.h"

namespace patience {
namespace {

constexpr float kStartSpeedV = -5;
constexpr float kDamping = 0.25f;
constexpr int kOrdersOfACopy = 2;

}  // namespace

void WaterfallAni::Play() {
  mStart = true;
  mStop = false;
  // A delay of 0.5 and an interval of 0.2 put the first copy 0.7 seconds after Play.
  mDeltaTime = mEmitDelay + mEmitInterval;
}

void WaterfallAni::OnFrame() {
  if (!mStart) return;
  mDeltaTime -= Time::Delta();
  if (mDeltaTime <= 0) {
    Emit();
    mDeltaTime = mEmitInterval;
  }
  std::erase_if(mMotions, [](const Ref<Motion2d>& motion) {
    if (motion && motion->Visible() && motion->Enabled()) return false;
    if (motion) Motion2dCacheMgr::Instance().Push(*motion);
    return true;
  });
  if (mIndex >= mCards.size() && mMotions.empty()) Stop();
}

void WaterfallAni::Emit() {
  if (mIndex >= mCards.size()) return;
  if (mCount >= mRepeats) mCount = 0;
  EmitNext();
}

void WaterfallAni::EmitNext() {
  const Ref<Card> card = mCards.at(mCards.size() - 1 - mIndex);
  if (card) mMotions.push_back(PopCache(card->node(), card->cardInfo()));
  // With 3 repeats the first two copies return here; the third moves on to the next card and hides
  // this one.
  if (++mCount < mRepeats) return;
  ++mIndex;
  if (card) card->node().SetActive(false);
}

Motion2d& WaterfallAni::PopCache(const Node& cardNode, const CardInfo& cardInfo) {
  Motion2d& motion = Motion2dCacheMgr::Instance().Pop(*cardNode.Parent());
  // A reused sprite still has the speeds and damping of its last fall, so they are all set here.
  motion.SetSpeedV(kStartSpeedV);
  motion.SetDamping(kDamping);
  motion.SetSpeedH(mSpeedH * mSpeedDir);
  motion.node().SetLocalPosition(cardNode.LocalPosition());
  auto& face = motion.node().Require<CardLimit>();
  face.SetCardInfo(cardInfo);
  // From a counter of 1000 the first copy gets order 1998 and the second 1996.
  face.SetSortingOrder(kOrdersOfACopy * --*sOrder);
  return motion;
}

void WaterfallAni::Stop() {
  mStart = false;
  // Keeps done from being raised again when Stop is called twice, or by a listener of done.
  if (std::exchange(mStop, true)) return;
  done.Raise(*this);
  done.Clear();
  for (const auto& motion : mMotions | std::views::reverse) {
    if (motion) motion->node().Destroy();
  }
  mMotions.clear();
}

}  // namespace patience
