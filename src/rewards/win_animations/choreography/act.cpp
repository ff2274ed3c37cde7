#include "rewards/win_animations/choreography/act.h"

#include "engine/anim/ease.h"

namespace patience::choreography {
namespace {

// The first card makes its entrance or exit in `kCardSeconds`, and the last starts `kStagger`
// later.
constexpr float kCardSeconds = 0.6f;
constexpr float kStagger = 0.45f;
constexpr float kExitStarts = kShowSeconds - kCardSeconds - kStagger / 2;
constexpr float kFarAway = 950;
constexpr float kFaintest = 0.01f;
constexpr int kSparkCount = 56;
constexpr Vec2 kSparkField{380, 540};  // half its size

/// Applies `change` about the card's own centre.
template <class Change>
Pose InPlace(const Pose& pose, Change change) {
  return change(pose.Move(-pose.at)).Move(pose.at);
}

Pose Spun(const Pose& pose, float roll, float yaw) {
  return InPlace(pose, [=](const Pose& card) { return card.Yaw(yaw).Roll(roll); });
}

Vec2 Outward(const Dancer& d) { return {Cos(d.index * kGoldenTurn), Sin(d.index * kGoldenTurn)}; }

/// `left` falls from 1 to 0 as the card comes to its place.
Pose Entering(Entrance entrance, const Pose& pose, const Dancer& d, float left) {
  switch (entrance) {
    case Entrance::Own: break;
    case Entrance::Deal:
      return Spun(pose, 0.5f * left, 0.5f * left).Move((Vec3(0, -640, 0) - pose.at) * left);
    case Entrance::Bloom: return pose.Grow(1 - left).Roll(0.3f * left);
    case Entrance::Gather:
      return Spun(pose, d.Whim(10) * left, left).Move(Outward(d) * kFarAway * left);
    case Entrance::Drop: return Spun(pose, 0.2f * d.Whim(10) * left, 0).Move(0, kFarAway * left);
    case Entrance::Flip:
      return InPlace(pose, [=](const Pose& card) { return card.Grow(1 - left).Yaw(0.75f * left); });
  }
  return pose;
}

/// `gone` rises from 0 to 1 as the card leaves.
Pose Leaving(Exit exit, const Pose& pose, const Dancer& d, float gone) {
  const Pose tumbling = Spun(pose, 0.5f * d.Whim(11) * gone, 0.5f * d.Whim(12) * gone);
  switch (exit) {
    case Exit::Fade: break;
    case Exit::Burst:
      return tumbling.Move(Vec3(Vec2(pose.at) * 2.f + Outward(d) * 300.f, 200) * gone);
    case Exit::Fall: return tumbling.Move(90 * d.Whim(13) * gone, -kFarAway * gone);
    case Exit::Rise: return Spun(pose, 0, gone).Move(0, kFarAway * gone);
    case Exit::Vortex: return pose.Grow(1 - gone).Roll(-0.6f * gone);
  }
  return pose;
}

Pose PoseOf(const Act& act, const Dancer& d) {
  const float come = Clamp01((d.time - d.Share() * kStagger) / kCardSeconds);
  const float gone = Clamp01((d.time - kExitStarts - d.Share() * kStagger / 2) / kCardSeconds);
  const Pose entered =
      Entering(act.entrance, act.figure.pose(d), d, 1 - Evaluate(Ease::OutCubic, come));
  return Leaving(act.exit, entered, d, Evaluate(Ease::InCubic, gone))
      .Fade(Ramp(come, 0, 0.25f) * (1 - Ramp(gone, 0.7f, 1)));
}

int CardIdOf(Deck deck, int index) {
  // Spades and clubs are the even suits here.
  const auto id = [](int suit, int rank) { return suit % 4 * kRanks + rank % kRanks + 1; };
  switch (deck) {
    case Deck::BySuit: return id(index / kRanks, index);
    case Deck::ByRank: return id(index, index / 4);
    case Deck::Red: return id(1, index);
    case Deck::Black: return id(index / kRanks * 2, index);
  }
  return 1;
}

/// Where a particle is when it has lived `life` of its time, from 0 to 1.
Vec2 Drifted(Drift drift, const Dancer& d, float life) {
  const Vec2 home = kSparkField * Vec2(d.Whim(20), d.Whim(21));
  const float sway = 24 * Sin(life * 1.5f + d.Whim(22));
  const float turn = d.index * kGoldenTurn + life * 0.45f;
  switch (drift) {
    case Drift::Twinkle: break;
    case Drift::Fall: return home + Vec2(sway, 200 - 400 * life);
    case Drift::Rise: return home + Vec2(sway, 360 * life - 180);
    case Drift::Radiate: return Outward(d) * (140 + 420 * Evaluate(Ease::OutQuad, life));
    case Drift::Swirl: return Vec2(Cos(turn), 1.3f * Sin(turn)) * (330 + 90 * d.Whim(20));
  }
  return home;
}

Spark SparkOf(const Act& act, const Dancer& d, float presence) {
  const float life = glm::fract(d.time * (0.6f + 0.15f * d.Whim(23)) + d.Share());
  const float bloom = Sin(life / 2);
  const Color color = Lerp(Color::Hex(act.light), kWhite, std::max(d.Whim(24), 0.f));
  return {Pose((26 + 10 * d.Whim(25)) * (0.4f + 0.6f * bloom))
              .Roll(0.2f * d.Whim(26) * d.time)
              .Move(Drifted(act.drift, d, life)),
          color.WithAlpha(presence * Ramp(bloom, 0, 0.6f))};
}

bool OnOneAnother(const Pose& lower, const Pose& upper) {
  return lower.at == upper.at && lower.right == upper.right && lower.up == upper.up;
}

}  // namespace

Moment Perform(const Act& act, float time) {
  const float presence = Ramp(time, 0.1f, 0.9f) * (1 - Ramp(time, kExitStarts, kShowSeconds));
  Moment moment{.glow = Color::Hex(act.light, 0.4f * presence)};
  for (int index = 0; index < kSparkCount; ++index) {
    moment.sparks.push_back(SparkOf(act, {index, kSparkCount, time}, presence));
  }
  std::vector<CardOnStage> cards;
  for (int index = 0; index < act.figure.cardCount; ++index) {
    cards.push_back({CardIdOf(act.deck, index), PoseOf(act, {index, act.figure.cardCount, time})});
  }
  // Whole units, so that rounding errors do not shuffle cards that lie in one plane.
  std::ranges::stable_sort(cards, {},
                           [](const CardOnStage& card) { return std::lround(card.pose.at.z); });
  // A pile of cards that lie exactly on one another shows as its top card, as opaque as they are
  // together. Drawn one by one, the fading cards of a pile would mix their faces, darken its shadow
  // with each card and cost as much as spread cards.
  for (size_t top = 0; top < cards.size();) {
    size_t bottom = top;
    float through = 1 - cards[top].pose.opacity;
    while (top + 1 < cards.size() && OnOneAnother(cards[top].pose, cards[top + 1].pose)) {
      through *= 1 - cards[++top].pose.opacity;
    }
    CardOnStage pile = cards[top];
    pile.pose.opacity = bottom == top ? pile.pose.opacity : 1 - through;
    if (pile.pose.opacity > kFaintest) moment.cards.push_back(pile);
    ++top;
  }
  return moment;
}

}  // namespace patience::choreography
