#include "rewards/win_animations/win_show.h"

#include "data/progress/data_manager.h"
#include "engine/draw/painter.h"
#include "engine/services.h"
#include "shell/cards/card_helper.h"
#include "shell/cards/card_layout.h"

namespace patience {
namespace {

using choreography::Pose;

constexpr card_layout::Box kUnitBox{0, 0, 1, 1};
constexpr Vec2 kGlowSize{620, 760};
constexpr float kGlowRasterSide = 128;
constexpr float kSparkRasterSide = 40;
constexpr Vec2 kShadowOffset{2, -4};
constexpr float kShadowAlpha = 0.22f;

BitmapPtr Pixels(Painter& painter, const Sprite& sprite, Vec2 size) {
  RasterSlot unused;  // the size is fixed, so the cache finds it
  return painter.Art(unused, sprite, size);
}

/// The magnification at which to rasterise a card that appears with this one.
float RasterStep(float magnification) {
  constexpr float kSteps[] = {0.7f, 1.2f};
  constexpr float kLargest = 2;
  const auto step = std::ranges::lower_bound(kSteps, magnification);
  return step == std::end(kSteps) ? kLargest : *step;
}

void DrawOn(Painter& painter, const Pose& pose, const card_layout::Box& box,
            const BitmapPtr& bitmap, Color color) {
  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  std::array<Vec2, 4> points;
  std::ranges::transform(kCorners, points.begin(), [&](Vec2 corner) {
    return pose.Project(Vec2(box.x, box.y) + (corner - 0.5f) * Vec2(box.width, box.height));
  });
  painter.Draw(bitmap, points, kCorners, color);
}

}  // namespace

void WinShow::OnCreate() {
  for (int cardId = 1; cardId <= DataManager::kDeckSize; ++cardId) {
    const CardInfo card = CardHelper::Num2CardInfo(cardId).value();
    m_faces.push_back(
        {CardHelper::GetCardFrontBGSprite(card), CardHelper::GetCardNumberSprite(card),
         CardHelper::GetCardSuitSprite(card, false), CardHelper::GetCardSuitSprite(card, true),
         CardHelper::GetCardNumColor(card)});
  }
  m_back = DataManager::S().GetSelectedCardBackSprite();
  m_particle = Sprite(fmt::format("particles/{}", m_act.particle));
  m_glow = Sprite("items/glow");
}

void WinShow::OnFrame() {
  m_time += Time::Delta();
  if (m_time >= choreography::kShowSeconds) CallOnce(m_finished);
}

void WinShow::Paint(Painter& painter) {
  const choreography::Moment moment = Perform(m_act, m_time);
  painter.Draw(Pixels(painter, m_glow, Vec2(kGlowRasterSide)), Rect::Around({0, 0}, kGlowSize),
               moment.glow);
  const BitmapPtr particle = Pixels(painter, m_particle, Vec2(kSparkRasterSide));
  for (const auto& spark : moment.sparks) {
    DrawOn(painter, spark.pose, kUnitBox, particle, spark.color);
  }
  for (const auto& card : moment.cards) PaintCard(painter, card);
}

void WinShow::PaintCard(Painter& painter, const choreography::CardOnStage& card) const {
  Pose pose = card.pose;
  const bool faceUp = pose.ShowsFace();
  if (!faceUp) pose.right = -pose.right;  // or the back would be mirrored
  const float step = RasterStep(pose.Magnification()), brightness = pose.Brightness();
  const Color light{brightness, brightness, brightness, pose.opacity};
  const auto pixels = [&](const Sprite& sprite, const card_layout::Box& box) {
    return Pixels(painter, sprite, Vec2(box.width, box.height) * step);
  };

  const Face& face = m_faces.at(card.cardId - 1);
  const BitmapPtr paper = pixels(faceUp ? face.front : m_back, card_layout::kCard);
  DrawOn(painter, pose.Move(kShadowOffset), card_layout::kCard, paper,
         kBlack.WithAlpha(kShadowAlpha * pose.opacity));
  DrawOn(painter, pose, card_layout::kCard, paper, light);
  if (!faceUp) return;
  const auto mark = [&](const Sprite& sprite, const card_layout::Box& box, Color color) {
    DrawOn(painter, pose, box, pixels(sprite, box), color);
  };
  mark(face.number, card_layout::kRank, face.ink * light);
  mark(face.smallSuit, card_layout::kSmallSuit, light);
  mark(face.bigSuit, card_layout::kBigSuit, light);
}

}  // namespace patience
