/*
 * Plays the effect as a chain of stages, each started by the end of the one before: place and hide
 * everything, fade the tokens in, pause briefly, fly them off, finish. Every stage asks for the
 * used tokens anew, so their number must not change while the effect runs. With no token to show
 * it finishes at once, without the arrival callback.
 */
#include "gameflow/effects/tokens_fly_behaviour.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kFadeStagger = 0.02f;
constexpr float kPauseBeforeFlight = 0.01f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kFlightStagger = 0.035f;
constexpr float kLabelSeconds = 0.3f;
constexpr Vec2 kUnset{0, 0};

}  // namespace

void TokensFlyBehaviour::OnFirstFrame() {
  m_view.m_contentObj->SetPosition(startPosition);
  m_view.m_tokensNumText->text = "+" + std::to_string(tokensNum);
  m_view.m_tokensNumText->node().SetActive(false);
  for (const auto& token : m_view.m_tokenObjs) token->node().SetActive(false);
  if (UsedTokens().empty()) {
    Finish();
  } else {
    ShowTokens();
  }
}

// The last tokens of the list, as many as the number allows. Of 12 tokens, a number of 5 gives
// indices 7 to 11, 50 gives all 12 although the label says +50, and a negative one gives none.
std::span<const Ref<Image>> TokensFlyBehaviour::UsedTokens() const {
  return std::span(m_view.m_tokenObjs)
      .last(std::clamp<int>(tokensNum, 0, m_view.m_tokenObjs.size()));
}

void TokensFlyBehaviour::ShowTokens() {
  Tween lastFade;
  int turn = 0;
  for (const auto& token : UsedTokens()) {
    token->node().SetActive(true);
    if (tokenSprite) token->sprite = tokenSprite;
    if (startRectTransformSize != kUnset) token->node().SetSize(startRectTransformSize);
    token->color = kWhite.WithAlpha(0);
    lastFade = tween::Fade(*token, 1, kFadeSeconds).SetDelay(turn++ * kFadeStagger);
  }
  // The fades are equally long and each starts later than the one before, so the last one created
  // also ends last: for 12 tokens after 11 * 0.02 + 0.3 = 0.52 s.
  lastFade.OnComplete(this, [this] { After(kPauseBeforeFlight, [this] { Fly(); }); });

  if (tokensNum < 2) return;
  Node& label = m_view.m_tokensNumText->node();
  label.SetActive(true);
  label.SetScale(0);
  tween::Scale(label, 1, kLabelSeconds).SetEase(Ease::OutBack).SetDelay(0.05f);
}

void TokensFlyBehaviour::Fly() {
  SFXMgr::S().Effect(EffectSound::AddCoin);
  const auto tokens = UsedTokens();
  const int count = tokens.size();
  for (int turn = 0; turn < count; ++turn) FlyToken(tokens[count - 1 - turn]->node(), turn);
  if (count > 1) {
    tween::Scale(m_view.m_tokensNumText->node(), 0, kLabelSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(0.1f);
  }
}

void TokensFlyBehaviour::FlyToken(Node& token, int turn) {
  // The start position and size are captured once; read anew at each step, they would already be
  // the moved ones.
  const auto move = [this, &token, from = token.Position(), size = token.Size()](float progress) {
    token.SetPosition(Lerp(from, endPosition, progress));
    if (endRectTransformSize != kUnset) token.SetSize(Lerp(size, endRectTransformSize, progress));
  };
  const auto land = [this, &token, turn] {
    const int lastTurn = UsedTokens().size() - 1;
    token.SetActive(false);
    // With 12 tokens the first landing reports 0.035 * 11 = 0.385 s. A single token is both first
    // and last: it reports 0 and then finishes.
    if (turn == 0 && tokenArrivedCallback) tokenArrivedCallback(kFlightStagger * lastTurn);
    if (turn == lastTurn) Finish();
  };
  tween::Custom(token, kFlightSeconds, move)
      .SetEase(Ease::InBack)
      .SetDelay(turn * kFlightStagger)
      .OnComplete(this, land);
}

void TokensFlyBehaviour::Finish() {
  node().Destroy();
  CallOnce(finishedCallback);
}

}  // namespace patience
