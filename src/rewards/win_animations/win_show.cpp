#include "rewards/win_animations/win_show.h"

#include "data/progress/data_manager.h"
#include "engine/draw/flatten.h"
#include "engine/draw/painter.h"
#include "engine/services.h"
#include "shell/cards/card_helper.h"
#include "shell/cards/card_layout.h"

namespace patience {
namespace {

using choreography::Pose;

constexpr card_layout::Box kUnitBox{0, 0, 1, 1};
constexpr Vec2 kGlowSize{500, 612};
constexpr float kGlowRasterSide = 128;
constexpr float kSparkRasterSide = 40;
constexpr Vec2 kShadowOffset{2, -4};
constexpr float kShadowAlpha = 0.22f;
constexpr float kShiftSteps = 4;  // a baked shadow lies within a quarter of a pixel of its place
// A card's picture over its shadow is made once the shadow has kept its place for some frames, for
// a few cards a frame, so that a hundred cards coming to rest at once make no stall; and a card
// whose shadow keeps moving is drawn under it, not made again and again.
constexpr int kSteadyFrames = 4;
constexpr int kOverShadowsAFrame = 3;
constexpr int kOverShadowsACard = 2;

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

void DrawParts(Painter& painter, const std::vector<CardPart>& parts, const BitmapPtr& bitmap,
               Color color) {
  for (const CardPart& part : parts) painter.Draw(bitmap, part.points, part.uvs, color);
}

void DrawOn(Painter& painter, const Pose& pose, const card_layout::Box& box,
            const BitmapPtr& bitmap, Color color) {
  DrawParts(painter, {PartOf(pose, RectOf(box), RectOf(box))}, bitmap, color);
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
  ++m_frames;
  const choreography::Moment moment = Perform(m_act, m_time);
  painter.DrawRound(Pixels(painter, m_glow, Vec2(kGlowRasterSide)), Rect::Around({0, 0}, kGlowSize),
                    moment.glow);
  const BitmapPtr particle = Pixels(painter, m_particle, Vec2(kSparkRasterSide));
  for (const auto& spark : moment.sparks) {
    DrawOn(painter, spark.pose, kUnitBox, particle, spark.color);
  }
  std::vector<Staged> cards;
  for (const auto& card : moment.cards) {
    if (auto staged = Stage(painter, card)) cards.push_back(std::move(*staged));
  }
  painter.FinishArt();  // all that the cards asked for at once, since settling reads the pixels
  // A ring of cards that grows into a larger raster step has its faces flattened at once, each on
  // a core of its own: one after another, they made the frame miss its time.
  std::vector<FlatOrder> flattening;
  for (Staged& card : cards) Settle(painter, card, flattening);
  painter.Together(flattening.size(), [&](size_t i) { flattening[i].Fill(); });
  for (const FlatOrder& order : flattening) m_flatFaces[order.card] = {order.paper, order.face};
  // What lies under the opaque middle of the card in front, or under the card's own, is left out;
  // but a card seen small costs more drawn in parts, and its shadow in rims, than they spare. So
  // does a card of which the card in front hides less than most: its parts cost up to three more
  // quads, each about as dear as a thousand pixels (measured on the heaviest act). A card that
  // squarely faces the player is drawn over its shadow in one bitmap, once it has one.
  constexpr float kMostSlant = 2;  // stage units; beyond, drawing a card in parts bends its face
  constexpr float kLeastMagnificationInParts = 0.7f;
  constexpr float kLeastHiddenShare = 0.6f;
  const Rect whole = RectOf(card_layout::kCard);
  const auto worthLeavingOut = [&](const Rect& hidden) {
    return !hidden.IsEmpty() &&
           hidden.width * hidden.height >= kLeastHiddenShare * whole.width * whole.height;
  };
  int overShadowBudget = kOverShadowsAFrame;
  for (size_t i = 0; i < cards.size(); ++i) {
    const Staged& card = cards[i];
    const bool small = card.pose.Magnification() < kLeastMagnificationInParts;
    const Staged* front = i + 1 < cards.size() ? &cards[i + 1] : nullptr;
    const bool inParts = !small && front && Slant(card.pose) <= kMostSlant;
    const Rect hidden = inParts ? HiddenPart(card.pose, front->pose, front->opaque) : Rect{};
    const Rect leftOut = worthLeavingOut(hidden) ? hidden : Rect{};
    if (const auto over = FaceOverShadow(card, overShadowBudget)) {
      DrawParts(painter, PartsAround(card.pose, leftOut, over->whole), over->bitmap, card.light);
      continue;
    }
    DrawParts(painter, ShadowParts(card, small, leftOut.IsEmpty()), card.paper,
              kBlack.WithAlpha(kShadowAlpha * card.pose.opacity));
    DrawParts(painter, FaceParts(card, leftOut, front), card.face, card.light);
  }
}

std::optional<WinShow::Staged> WinShow::Stage(Painter& painter,
                                              const choreography::CardOnStage& card) {
  Staged staged{.pose = card.pose};
  Pose& pose = staged.pose;
  const bool faceUp = pose.ShowsFace();
  if (!faceUp) pose.right = -pose.right;  // or the back would be mirrored
  const float step = RasterStep(pose.Magnification()), brightness = pose.Brightness();
  staged.light = {brightness, brightness, brightness, pose.opacity};

  const Rect whole = RectOf(card_layout::kCard);
  staged.paper =
      Pixels(painter, faceUp ? m_faces.at(card.cardId - 1).front : m_back, whole.Size() * step);
  if (!staged.paper) return std::nullopt;
  staged.step = step;
  staged.face = staged.paper;
  staged.cardId = card.cardId;
  staged.faceUp = faceUp;
  if (faceUp) AskForMarks(painter, card.cardId, step, staged.paper);
  return staged;
}

void WinShow::Settle(Painter& painter, Staged& card, std::vector<FlatOrder>& flattening) {
  if (card.faceUp) card.face = FlatFace(painter, card.cardId, card.step, card.paper, flattening);
  if (card.pose.opacity < 1) return;  // it hides nothing
  FromPaper<Opacity>& opacity = m_opacity[card.paper.get()];
  if (opacity.paper.lock() != card.paper) {
    opacity = {card.paper, {OpaqueInsets(*card.paper), OpaqueRuns(*card.paper)}};
  }
  // A pixel more, as the window blends neighbouring pixels of the bitmap.
  const Rect whole = RectOf(card_layout::kCard);
  const Vec2 unitsPerPixel = whole.Size() / Vec2(card.paper->width, card.paper->height);
  const Vec2 inset = Vec2(opacity.value.insets + 1) * unitsPerPixel;
  card.opaque = Rect::Between(whole.Min() + inset, whole.Max() - inset);
  card.opaqueRuns = &opacity.value.runs;
}

std::vector<CardPart> WinShow::ShadowParts(const Staged& card, bool whole, bool faceWhole) {
  const Pose shadow = card.pose.Move(kShadowOffset);
  if (whole) return PartsAround(shadow, {});
  return PartsNotUnder(shadow, HiddenPart(shadow, card.pose, card.opaque), card, faceWhole);
}

std::vector<CardPart> WinShow::FaceParts(const Staged& card, const Rect& hidden,
                                         const Staged* front) {
  if (hidden.IsEmpty()) return PartsAround(card.pose, {});
  return PartsNotUnder(card.pose, hidden, *front);
}

std::vector<CardPart> WinShow::PartsNotUnder(const Pose& pose, const Rect& hidden,
                                             const Staged& over, bool overWhole) {
  if (!over.opaqueRuns) return PartsAround(pose, hidden);
  return patience::PartsNotUnder(pose, hidden, over.pose, *over.opaqueRuns,
                                 {over.paper->width, over.paper->height}, overWhole);
}

std::optional<WinShow::OverShadow> WinShow::FaceOverShadow(const Staged& card, int& budget) {
  if (card.pose.opacity < 1 || !card.opaqueRuns) return std::nullopt;
  const glm::ivec2 paperSize(card.paper->width, card.paper->height);
  const auto shiftInPixels = ShadowShift(card.pose, kShadowOffset, paperSize);
  if (!shiftInPixels) return std::nullopt;
  const glm::ivec2 shift = glm::round(*shiftInPixels * kShiftSteps);

  FromPaper<Baked>& entry = m_overShadow[card.face.get()];
  if (entry.paper.lock() != card.face) entry = {card.face, {}};
  Baked& shadowed = entry.value;
  if (shadowed.asked != shift) {
    shadowed.asked = shift;
    shadowed.since = m_frames;
  }
  if (!shadowed.made.bitmap || shadowed.shift != shift) {
    if (m_frames - shadowed.since < kSteadyFrames || shadowed.times >= kOverShadowsACard ||
        budget <= 0) {
      return std::nullopt;
    }
    --budget;
    ++shadowed.times;
    auto [bitmap, at] =
        WithShadow(*card.face, *card.paper, Vec2(shift) / kShiftSteps, kShadowAlpha);
    const Rect whole = WholeAround(paperSize, {bitmap.width, bitmap.height}, at);
    shadowed.shift = shift;
    shadowed.made = {std::make_shared<const Bitmap>(std::move(bitmap)), whole};
  }
  return shadowed.made;
}

void WinShow::AskForMarks(Painter& painter, int cardId, float step, const BitmapPtr& paper) {
  const FromPaper<BitmapPtr>& flat = m_flatFaces[{cardId, step}];
  if (flat.value && flat.paper.lock() == paper) return;
  const Face& face = m_faces.at(cardId - 1);
  for (const auto& [sprite, box] : {std::pair{&face.number, card_layout::kRank},
                                    {&face.smallSuit, card_layout::kSmallSuit},
                                    {&face.bigSuit, card_layout::kBigSuit}}) {
    Pixels(painter, *sprite, Vec2(box.width, box.height) * step);
  }
}

void WinShow::FlatOrder::Fill() const {
  *face = *paper;
  for (const Mark& mark : marks) DrawOver(*face, *mark.pixels, mark.at, mark.tint);
}

BitmapPtr WinShow::FlatFace(Painter& painter, int cardId, float step, const BitmapPtr& paper,
                            std::vector<FlatOrder>& flattening) {
  using namespace card_layout;
  const std::pair card{cardId, step};
  const FromPaper<BitmapPtr>& flat = m_flatFaces[card];
  if (flat.value && flat.paper.lock() == paper) return flat.value;
  // the same card twice in a frame takes the same face
  const auto ordered = std::ranges::find_if(flattening, [&](const FlatOrder& order) {
    return order.card == card && order.paper == paper;
  });
  if (ordered != flattening.end()) return ordered->face;
  const Face& face = m_faces.at(cardId - 1);
  FlatOrder& order = flattening.emplace_back(card, paper, std::make_shared<Bitmap>(0, 0));
  const Vec2 pixelsPerUnit = Vec2(paper->width, paper->height) / Vec2(kCard.width, kCard.height);
  const auto mark = [&](const Sprite& sprite, const Box& box, Color tint) {
    const BitmapPtr pixels = Pixels(painter, sprite, Vec2(box.width, box.height) * step);
    if (!pixels) return;
    // Rows run down the bitmap, and y up the card.
    const Vec2 centre = Vec2(box.x - kCard.x + kCard.width / 2, kCard.y + kCard.height / 2 - box.y);
    const Vec2 corner = centre * pixelsPerUnit - Vec2(pixels->width, pixels->height) / 2.f;
    order.marks.push_back({pixels, glm::round(corner), tint});
  };
  mark(face.number, kRank, face.ink);
  mark(face.smallSuit, kSmallSuit, kWhite);
  mark(face.bigSuit, kBigSuit, kWhite);
  return order.face;
}

}  // namespace patience
