// The top bar's figures: experience, stars, coins, and the running game's score, time and moves.

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/anim/animator.h"
#include "engine/io/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "gameflow/bars/level_display.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/effects/slider_tween.h"
#include "gameflow/win/best_score_dialog.h"
#include "gameflow/win/star_progress.h"
#include "rewards/shop/shop_item.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using Halvo::Params;

constexpr float kExpDelay = 0.5f;
constexpr float kFillSeconds = 0.3f;
constexpr float kSlowFillSeconds = 0.5f;
// A level gained takes 0.5 s of delay, 0.3 s to fill and 0.2 s to refill, so its dialog comes
// after about one second.
constexpr float kRefillSeconds = 0.2f;
constexpr float kStarFillSeconds = 0.2f;
constexpr float kScoreCountSeconds = 0.1f;
constexpr Vec2 kScreenCentre{0, 0};

/// Where a gain of experience will leave the player.
struct ExpOutcome {
  bool levelUp;
  int level;
  float fraction;
};

// Reads the stored experience and level, so it must run before the gain is stored, or the gain
// would count twice. With 90 held, 20 gained and 100 needed for the next level, 110 reaches it and
// `levelUp` is true. The sum saturates instead of overflowing.
ExpOutcome OutcomeOf(int gain) {
  auto& data = DataManager::S();
  const int exp = SaturatingAdd(data.Exp(), gain);
  // The test for the top level comes first, so that no threshold is looked up beyond it.
  const bool levelUp =
      data.Level() < DataManager::kMaxLevel && exp >= data.GetLevelExp(data.Level() + 1);
  // Adds 0 or 1, so one gain raises the level by one at most, however large it is.
  const int level = data.Level() + levelUp;
  return {levelUp, level, LevelFraction(level, exp)};
}

// Tells the listeners that the experience step is over. `CountExp` and `JumpExp` send it
// themselves only when no level was gained.
void EndExpStep() { Halvo::Send(Halvo::eGameMessage::ProcessAddExpOver); }

/// That dialog ends the step in its turn.
void AnnounceLevel() { UIMgr::current()->OpenUIDialog(eUIClassName::LevelUpDialog); }

/// Counts a label from one whole number to another, in place of any count that it is in.
Tween Count(Text& label, int from, int to, float duration) {
  // Two counts on one label would write over each other in turn.
  tween::Kill(label);
  return tween::Custom(label, duration, [&label, from, to](float progress) {
    // Worked out in double because a float cannot hold every whole number above 16,777,216.
    // Halfway from 100 to 201 gives 150.5, which is rounded to 151.
    label.text = std::to_string(std::lround(std::lerp(double(from), double(to), double(progress))));
  });
}

}  // namespace

void TopPanel::ShowLevel(int level, bool levelUp) {
  m_view.m_textLevel->text = "Lv." + std::to_string(level);
  // A level reached keeps the trophy's size from the display before it; only the base is sized.
  ShowTrophy(m_view.m_buttonTrophy->node().Require<Image>(), level, !levelUp);
}

void TopPanel::AddExp(int nAddValue) {
  if (nAddValue <= 0) return refreshExp(0);
  // Must come before the gain is stored, because `CountExp` works out its target from the old
  // total.
  CountExp(nAddValue, kFillSeconds);
  DataManager::S().AddExp(nAddValue);
}

// Zero or less redraws the bar and the level from the stored values. A gain opens the best score
// dialog, which is handed the callback that animates and then stores it.
void TopPanel::refreshExp(int nAddValue) {
  if (nAddValue <= 0) {
    auto& data = DataManager::S();
    m_view.m_sliderExpBar->SetValue(LevelFraction(data.Level(), data.Exp()));
    ShowLevel(data.Level());
    return;
  }
  auto* dialog = UIMgr::current()->OpenUIDialog<BestScoreDialog>(eUIClassName::BestScoreDialog);
  const auto add = [this, nAddValue](bool bClickSkip) {
    // A skip jumps to the end state, otherwise the bar fills more slowly than in `AddExp`. Either
    // way the outcome is taken before the gain is stored below.
    if (bClickSkip) {
      JumpExp(nAddValue);
    } else {
      CountExp(nAddValue, kSlowFillSeconds);
    }
    DataManager::S().AddExp(nAddValue);
  };
  if (dialog)
    dialog->ShowWinAddExp(nAddValue, m_view.m_buttonTrophy->node().Position(), Guard(add));
}

// Without a new level the bar fills once, in `fillSeconds`. With one it fills to the end, drops to
// zero and fills again to the new fraction, on fixed times.
void TopPanel::CountExp(int gain, float fillSeconds) {
  const ExpOutcome outcome = OutcomeOf(gain);
  if (!outcome.levelUp) {
    tween::Fill(*m_view.m_sliderExpBar, outcome.fraction, fillSeconds)
        .SetDelay(kExpDelay)
        .OnComplete(this, EndExpStep);
    return;
  }
  // `outcome` is captured by value, because the stored level and experience have moved on by the
  // time this completes.
  tween::Fill(*m_view.m_sliderExpBar, 1, kFillSeconds)
      .SetDelay(kExpDelay)
      .OnComplete(this, [this, outcome] {
        ShowLevel(outcome.level, /*levelUp=*/true);
        // Without this the second fill would run backwards from a full bar.
        m_view.m_sliderExpBar->SetValue(0);
        tween::Fill(*m_view.m_sliderExpBar, outcome.fraction, kRefillSeconds)
            .OnComplete(this, AnnounceLevel);
      });
}

// The end state of `CountExp` without its animation, so it too must run before the gain is stored.
void TopPanel::JumpExp(int gain) {
  const ExpOutcome outcome = OutcomeOf(gain);
  m_view.m_sliderExpBar->SetValue(outcome.fraction);
  if (!outcome.levelUp) return EndExpStep();
  ShowLevel(outcome.level, /*levelUp=*/true);
  AnnounceLevel();
}

// Stores the star and punches the tile, but leaves the count and the bar to `refreshStarBox`.
void TopPanel::AddOneStar() {
  tween::PunchScale(m_view.m_buttonStarBox->node(), Vec2(0.1f), 0.1f);
  auto& player = PlayerStorageMgr::S();
  player.set_starCount(SaturatingAdd(player.starCount(), 1));
}

// The flag says whether the stars grew: true animates, false redraws at once, and a message
// without it is ignored.
void TopPanel::refreshStarBox(int, const Params& param) {
  const auto grew = param.Get<bool>(0);
  if (!grew) return;
  tween::Kill(*m_view.m_sliderStarBar);
  if (!*grew) return ShowStars();

  auto& animator = m_view.m_goStarBox->Require<Animator>();
  animator.SetEnabled(true);
  animator.Play("IconStarchest");
  // The count and the open state wait for the end of the fill, so "Open" does not show before the
  // bar is full.
  tween::Fill(*m_view.m_sliderStarBar, StarProgress::Now().Fraction(), kStarFillSeconds)
      .OnComplete(this, [this] { ShowStars(); });
}

void TopPanel::ShowStars() {
  const StarProgress stars = StarProgress::Now();
  m_view.m_textStarCount->text = stars.Text();
  m_view.m_sliderStarBar->SetValue(stars.Fraction());
  // The newer flow keeps the count and the bar at all times. The lines below swap title and bar
  // for "Open" once the box is full.
  if (VoGameConfig::VersionIsNew()) return;

  m_view.m_goStarBox->Require<Image>().sprite = ResMgr::S().GetStarBoxButtonSprite(stars.IsFull());
  m_view.m_textStarBoxTitle->node().SetActive(!stars.IsFull());
  m_view.m_sliderStarBar->node().SetActive(!stars.IsFull());
  m_view.m_textStarBoxOpen->node().SetActive(stars.IsFull());
}

void TopPanel::recvPlayAddCoins(int, const Params& param) {
  const auto announce = [] { Halvo::Send(Halvo::eUICommonMessage::RefreshCoins); };
  // A missing amount compares as less than zero, so it skips the flight and also fails the next
  // test, leaving just the shop dot to refresh. Zero or a negative amount shows the new total at
  // once.
  if (const auto coins = param.Get<int>(0); coins > 0) {
    UIMgr::current()->ShowTokensFlyAnimation(
        *coins, {}, param.Get<Vec2>(1).value_or(kScreenCentre), m_view.m_imageCoin->Position(),
        m_view.m_imageCoin->Size(), announce,
        Guard([this](float duration) { CountCoinsUp(duration); }));
  } else if (coins) {
    ShowCoins();
    announce();
  }
  refreshShopRedHint();
}

void TopPanel::ShowCoins() {
  for (const auto& label : m_view.m_textCoins) {
    // A count still running would overwrite the text set here.
    tween::Kill(*label);
    label->text = std::to_string(DataManager::S().CoinNum());
  }
}

// Starts from what the label shows, so a second gain carries on from there: a label at 120 with
// 150 stored counts from 120 to 150.
void TopPanel::CountCoinsUp(float duration) {
  for (const auto& label : m_view.m_textCoins) {
    Count(*label, ParseInt(label->text).value_or(0), DataManager::S().CoinNum(), duration);
  }
}

void TopPanel::recvPlayAddItem(int, const Params& param) {
  const ShopItem* item = param.Get<ShopItem*>(0).value_or(nullptr);
  if (!item || !m_view.m_buttonBag) return;
  // The picture flies at the bag button's height at most. For a button 112 high, a thumbnail of
  // 1120 shrinks to a tenth, while one of 56 keeps its size because the factor is capped at 1.
  const Sprite thumbnail = item->itemThumbnailSprite;
  const Node& bag = m_view.m_buttonBag->node();
  // A background is its own thumbnail, and as large as the screen.
  const Vec2 size = thumbnail.Size() * std::min(bag.Size().y / thumbnail.Size().y, 1.f);
  UIMgr::current()->ShowTokensFlyAnimation(1, thumbnail, param.Get<Vec2>(1).value_or(kScreenCentre),
                                           bag.Position(), bag.Size(), {}, {}, size);
}

void TopPanel::recvCardMove(int, const Params& param) {
  m_view.m_textMove->text = std::to_string(param.Get<int>(0).value_or(0));
}

// `m_nScore` follows the label on every update. If a count from 100 to 200 is cut off at 150 by a
// score of 300, the next one runs from 150.
void TopPanel::recvChangeScore(int, const Params& param) {
  Count(*m_view.m_textScore, m_nScore, param.Get<int>(0).value_or(0), kScoreCountSeconds)
      .OnUpdate(this, [this] { m_nScore = ParseInt(m_view.m_textScore->text).value_or(0); });
}

void TopPanel::recvRefreshTime(int, const Params& param) {
  m_view.m_textTime->text = DataManager::GetMinSecString(param.Get<int>(0).value_or(0));
}

}  // namespace patience
