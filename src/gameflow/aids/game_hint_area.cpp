/*
 * Shows the deal, the count of games, and the hints and offers that go with play. Hints arrive as
 * bus messages whose handlers only switch nodes and set text, while the button handlers act
 * through `GameMgr`, `UIMgr` or a further message. `Reset` runs on creation and hides the hints,
 * so each waits for its message. The offer to finish has a full and a reduced form, and
 * `ShowFullOffer` keeps exactly one of them switched on.
 */
#include "gameflow/aids/game_hint_area.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/bars/bar_layout.h"
#include "gameflow/game_mgr.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using Halvo::eGameMessage;
using Halvo::Params;

constexpr int kSpiderWinsToChooseAGame = 4;
constexpr float kCornerMargin = 8;
// The deal's backing keeps to the left of the narrowest screen, clear of the count.
constexpr float kDealWidth = 240;
constexpr float kIconRoom = 24;

// Takes the size of what `text` says, at most `width`, and sits on the bottom bar; without a text
// it is not shown.
void Fit(Image& backing, const Text& text, float width, float extraWidth, bool left) {
  backing.node().SetActive(!text.text.empty());
  const Vec2 padding{2 * GameHintArea::kCornerPaddingX + extraWidth,
                     2 * GameHintArea::kCornerPaddingY};
  // Only the width is limited. A deal text of 300 by 20 needs 316 by 28 with padding and is cut to
  // 240 by 28; the count passes `INFINITY` and is never cut.
  const Vec2 size = glm::min(text.PreferredSize() + padding, Vec2{width, INFINITY});
  // Half the width is added because the position is that of the centre: a backing 240 wide gets x
  // = 8 + 120 = 128, negated for the right corner.
  const float x = kCornerMargin + size.x / 2;
  backing.node().anchoredPosition = {left ? x : -x, kBottomBarHeight + kCornerMargin + size.y / 2};
  backing.node().sizeDelta = size;
}

}  // namespace

void GameHintArea::OnCreate() {
  Halvo::Listen(eGameMessage::TriggerMoveHint, this, &GameHintArea::recvTriggerMoveHint);
  Halvo::Listen(eGameMessage::TriggerLoseHint, this, &GameHintArea::recvTriggerLoseHint);
  Halvo::Listen(eGameMessage::TriggerFinishHint, this, &GameHintArea::recvTriggerFinishHint);

  m_view.m_buttonRestart->onClick.Add(this, &GameHintArea::onClickRestart);
  m_view.m_buttonUseMagic->onClick.Add(this, &GameHintArea::onClickUseMagic);
  m_view.m_buttonFinish->onClick.Add(this, &GameHintArea::onClickFinish);
  m_view.m_buttonAutoFinish2->onClick.Add(this, &GameHintArea::onClickFinish);
  m_view.m_buttonAutoFinishClose->onClick.Add(this, [this] { ShowFullOffer(false); });
  m_view.m_buttonCheatAuto->onClick.Add(this, &GameHintArea::onClickCheatAuto);
  m_view.m_buttonCheatWin->onClick.Add(this, &GameHintArea::onClickCheatWin);
  m_view.m_buttonRefreshBox->onClick.Add(this, [] { Halvo::Send(eGameMessage::RefreshRewardBox); });
  m_view.m_goEditorObjects->SetActive(WnJni::IsTestOn("TestButton"));
  Reset();
}

void GameHintArea::Reset() {
  // There may be no game; the empty text then makes `Fit` hide the deal's backing.
  const GameData* game = GameMgr::S().FindGameData();
  m_view.m_textGameNumber->text = game ? game->GameInfo() : "";
  m_view.m_textTotalGameCount->text = std::to_string(PlayerStorageMgr::S().totalPlayCount());
  // Both texts must be set before this, since `Fit` measures them.
  Fit(*m_view.m_goGameNumberBG, *m_view.m_textGameNumber, kDealWidth, 0, true);
  Fit(*m_view.m_goTotalGameCountBG, *m_view.m_textTotalGameCount, INFINITY, kIconRoom, false);
  m_view.m_goTextHintBG->node().SetActive(false);
  m_view.m_goLoseHint->SetActive(false);
  m_view.m_goCanFinish->SetActive(false);
  ShowFullOffer(true);
}

Text& GameHintArea::DealText() const { return *m_view.m_textGameNumber; }
Text& GameHintArea::CountText() const { return *m_view.m_textTotalGameCount; }
bool GameHintArea::ShowsDeal() const { return m_view.m_goGameNumberBG->node().IsActive(); }

void GameHintArea::OnFirstFrame() {
  ShowFullOffer(true);
  // This button is the one way to the reduced form, so during the tutorial the offer stays full.
  m_view.m_buttonAutoFinishClose->node().SetActive(!GameMgr::S().isInTutorial());
}

void GameHintArea::ShowFullOffer(bool full) {
  m_view.m_goAutoFinishFullType->SetActive(full);
  m_view.m_goAutoFinishButtonType->SetActive(!full);
}

void GameHintArea::recvTriggerMoveHint(int, const Params& param) {
  // An empty result from `Get` is not equal to true, so it counts as false and hides the hint.
  const bool show = param.Get<bool>(0) == true;
  // The picture needs exactly three parameters: whether to show, the text, and true. A message
  // with just the first two shows plain text.
  const bool guidePicture = param.size() == 3 && param.Get<bool>(2) == true;
  if (show) m_view.m_textGameMoveHint->text = param.Get<std::string>(1).value_or("");
  // Disables the backing image alone; switching off its node would take the whole hint line with
  // it.
  m_view.m_goTextHintBG->SetEnabled(!guidePicture);
  m_view.m_goTextHintBG->node().SetActive(show);
  m_view.m_goGuideHintImage->SetActive(guidePicture);
}

void GameHintArea::recvTriggerLoseHint(int, const Params& param) {
  m_view.m_goLoseHint->SetActive(param.Get<bool>(0) == true);
}

void GameHintArea::recvTriggerFinishHint(int, const Params& param) {
  m_view.m_goCanFinish->SetActive(param.Get<bool>(0) == true);
}

// Common start of both ways out of the lost game: the hint goes at once, without waiting for a
// message.
void GameHintArea::LeaveLoseHint() {
  SFXMgr::S().Basic(BasicSound::Tap);
  m_view.m_goLoseHint->SetActive(false);
  SFXMgr::S().Basic(BasicSound::OpenDialog);
}

void GameHintArea::onClickRestart() {
  LeaveLoseHint();
  // Outside Solitaire, and when the version is not new, a player with 3 Spider wins simply
  // restarts, while one with 4 gets `StartDialog`.
  if (VoGameConfig::VersionIsNew() || GameMgr::S().GameType() == eGameType::Solitaire ||
      PlayerStorageMgr::S().totalSpiderWinCount() < kSpiderWinsToChooseAGame) {
    GameMgr::S().RestartGame(false);
  } else {
    UIMgr::current()->OpenUIDialog(eUIClassName::StartDialog);
  }
}

void GameHintArea::onClickUseMagic() {
  LeaveLoseHint();
  UIMgr::current()->OpenUIDialog(eUIClassName::MagicWandDialog);
}

void GameHintArea::onClickFinish() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Once hidden here, the offer returns only when `TriggerFinishHint` arrives with true.
  m_view.m_goCanFinish->SetActive(false);
  Halvo::Send(eGameMessage::ClickAutoWin);
}

void GameHintArea::onClickCheatAuto() {
  SFXMgr::S().Basic(BasicSound::Tap);
  GameMgr::S().ChangeCheatAuto();
}

void GameHintArea::onClickCheatWin() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Hides all the test buttons, this one included, and only `OnCreate` can show them again, so
  // they are gone for as long as this area lives.
  m_view.m_goEditorObjects->SetActive(false);
  GameMgr::S().EndGame(true);
  GameMgr::S().ClearGame();
}

}  // namespace patience
