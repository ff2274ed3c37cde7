/*
 * Plays sounds on a canvas and shows short-lived visuals: flying coins, flying tokens, the grey
 * shade and the coin warning. The coin flight is spread over timers and keeps its data in the
 * manager's fields between them, while the token flight is handed whole to its own component.
 */
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/image.h"
#include "gameflow/effects/icon_fly_liner_ani.h"
#include "gameflow/effects/tokens_fly_behaviour.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/dialogs/common_dialog.h"

namespace patience {
namespace {

constexpr int kFlyingCoins = 5;
constexpr float kCoinInterval = 0.05f;
constexpr float kCoinFade = 0.1f;  // each coin is this much fainter than the one before

}  // namespace

void UIMgr::PlaySound(const SoundClip& clip, Node* canvasGO, float volumeScale, float delay) {
  Run(PlaySoundLater(clip, canvasGO ? canvasGO : m_goCanvas.Get(), volumeScale, delay));
}

// Clip and node are taken by value because the routine outlives the call. The node and the sound
// setting are checked after the delay, so sound turned off meanwhile keeps the clip silent.
Routine UIMgr::PlaySoundLater(SoundClip clip, Ref<Node> canvasGO, float volumeScale, float delay) {
  co_await Seconds(delay);
  auto* source = canvasGO ? canvasGO->Get<AudioSource>() : nullptr;
  if (source && PlayerStorageMgr::S().isOpenSound()) source->PlayOneShot(clip, volumeScale);
}

void UIMgr::StopSound() {
  // Covers the root's source only, not one on another node given to `PlaySound`.
  if (auto* source = m_goCanvas->Get<AudioSource>(); source && source->IsPlaying()) source->Stop();
}

float UIMgr::ShowGetCoinsFlyCoinsIconToTop(Vec2 startPt, Vec2 endPt, const Sprite& spr) {
  startPos = startPt;
  endPos = endPt;
  m_spr = spr;
  flyIconIndex = 0;
  createFlyCoin();
  for (int coin = 1; coin < kFlyingCoins; ++coin) {
    After(coin * kCoinInterval, [this] { createFlyCoin(); });
  }
  // The coins start at 0, 0.05, 0.1, 0.15 and 0.2 seconds; the result, 0.25, is one interval past
  // the last start.
  return kFlyingCoins * kCoinInterval;
}

void UIMgr::createFlyCoin() {
  Node& coin = Instantiate(m_templates.precoinsAnimation, *m_goCanvas);
  auto& image = coin.Require<Image>();
  if (m_spr) image.sprite = m_spr;
  // The index is raised before use, so the five opacities run from 0.9 down to 0.5.
  image.color.a = 1 - kCoinFade * ++flyIconIndex;
  coin.SetPosition(startPos);
  coin.Require<IconFlyLinerAni>().SetCoinsFly(startPos, endPos);
}

void UIMgr::ShowTokensFlyAnimation(int tokensNum, const Sprite& sprite, Vec2 start, Vec2 end,
                                   Vec2 targetSize, Action finishedCallback,
                                   std::function<void(float)> tokenArrivedCallback,
                                   Vec2 startSize) {
  auto& tokens =
      Instantiate(m_templates.prefabTokenFlyAnimation, *m_goCanvas).Require<TokensFlyBehaviour>();
  tokens.tokensNum = tokensNum;
  tokens.tokenSprite = sprite;
  tokens.startPosition = start;
  tokens.endPosition = end;
  tokens.endRectTransformSize = targetSize;
  tokens.startRectTransformSize = startSize;
  tokens.finishedCallback = std::move(finishedCallback);
  tokens.tokenArrivedCallback = std::move(tokenArrivedCallback);
}

void UIMgr::ShowNotEnoughCoin() {
  if (auto* dialog = OpenUIDialog<CommonDialog>(eUIClassName::CommonDialog)) {
    dialog->SetData("Gold coin is insufficient", nullptr, 0, true, false);
  }
  // Set even when no dialog could be opened.
  DataManager::S().set_showFreeCoin(true);
}

void UIMgr::ShowGrayPanel(float lifeTime) {
  Node& panel = Instantiate(m_templates.prefabgrayPanel, *m_goCanvas);
  // `HideGrayPanel` finds the shade by this name.
  panel.name = "GrayPanel";
  panel.SetAsFirstSibling();
  if (lifeTime >= 0) panel.DestroyAfter(lifeTime);
}

void UIMgr::HideGrayPanel() {
  if (Node* panel = Scene::Find("GrayPanel")) panel->Destroy();
}

Node& UIMgr::CreateMedalBar(Node& parent) {
  return Instantiate(m_templates.prefabTrophxBar, parent);
}

}  // namespace patience
