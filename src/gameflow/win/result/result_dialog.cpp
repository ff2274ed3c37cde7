/*
 * Runs the last screen of a won game, from its first frame to the return to the main menu. The
 * first frame counts the showing, fills in the figures, sets up the buttons and then starts the
 * animation, which depends on what the earlier steps have hidden or saved. The two buttons at the
 * bottom start at nothing and not interactable; each comes alive when its own tween ends, and the
 * end of the Done button's tween also pays the plain coins. Closing first cancels what is still
 * pending.
 */
#include "gameflow/win/result/result_dialog.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gameflow/bars/openers.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/game_mgr.h"
#include "gameflow/guide/guide_mgr.h"
#include "gameflow/statistics/statistics_records.h"
#include "gameflow/win/pop_in.h"
#include "gameflow/win/result/coin_multiple.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/facades/ts_cb.h"
#include "services/bridge/wn_jni.h"
#include "shell/actions/scale_action.h"
#include "shell/sfx_mgr.h"
#include "tasks/sharing/more_game_cell.h"
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"

namespace patience {
namespace {

using ConstData::eNewRecordType;

constexpr int kWinsForShare = 4;
constexpr float kGrowSeconds = 0.25f;
constexpr float kButtonSeconds = 0.3f;

int TotalWins() { return PlayerStorageMgr::S().totalWinCount(); }

bool IsScoreRecord(eNewRecordType type) {
  return type == eNewRecordType::BestHistoryScore || type == eNewRecordType::BestTodayScore;
}

/// The more players beaten, the louder the figure.
std::string Emphasised(int percent, const statistics::NumberStyle& style) {
  struct Look {
    int below;
    const char* color;
    int size;
  };
  // The first row whose bound lies above the percentage wins: 29 takes the first look, 30 to 79
  // the second, 80 and more the third. The last bound is `INT_MAX` so that the search finds a row
  // for a percentage of any size, as its result is dereferenced unchecked.
  static constexpr Look kLooks[] = {
      {30, "FF6F6F", 40}, {80, "FFFFFF", 44}, {INT_MAX, "FFF600", 48}};
  const Look& look =
      *std::ranges::find_if(kLooks, [&](const Look& l) { return percent < l.below; });
  return fmt::format("<color=#{}><size={}>{}</size></color>", look.color, look.size,
                     style.Percent(std::to_string(percent)));
}

/// Makes the two halves of a frame's background meet in its middle.
void JoinBackgroundHalves(Node& frame) {
  // In a frame 600 wide, the left half ends 300 short of the right edge and the right half starts
  // 300 from the left one. Both children must exist under these names.
  const float half = frame.Size().x / 2;
  Node& left = *frame.FindChild("ImageInnerBGL");
  Node& right = *frame.FindChild("ImageInnerBGR");
  left.SetOffsets(left.OffsetMin(), {-half, 0});
  right.SetOffsets({half, 0}, right.OffsetMax());
}

// `Appear` sets the frame to full width and no height first, so this grows it in height alone.
Tween Unroll(Node& frame) { return tween::Scale(frame, 1, kGrowSeconds).SetEase(Ease::OutBack); }

}  // namespace

void ResultDialog::OnFirstFrame() {
  VoBbannerDlg::OnFirstFrame();
  auto& player = PlayerStorageMgr::S();
  // `BonusBoxIsDue` reads this count, so it goes up before `SetUpButtons` chooses an offer. At its
  // maximum it stays there and does not wrap.
  player.set_countTimesOfResultBox(SaturatingAdd(player.countTimesOfResultBox(), 1));
  SFXMgr::S().Effect(EffectSound::GameWinDialog);
  Halvo::Listen(Halvo::eGameMessage::RefreshGameStatRedPoint, this,
                &ResultDialog::recvRefreshGameStatRedPoint);
  ADMgr::S().ShowInterstitialAD(AdPosition::kResult);

  // `SetUpMoreGames` looks at whether this button is active, so hiding it here also leaves out the
  // strip of other games after the first win.
  if (TotalWins() == 1) m_view.m_buttonStat->node().SetActive(false);
  JoinBackgroundHalves(*m_view.m_goInnerFrame);
  JoinBackgroundHalves(*m_view.m_goMoreGameFrame);
  m_view.m_textShowReward->text = WinCoinsText(1);
  if (const GameData* game = GameMgr::S().GetGameData()) {
    ShowFigures(*game);
    ShowBeatLine(*game);
  }
  // Called once by hand, since a record made before the dialog began to listen would otherwise
  // show no dot.
  recvRefreshGameStatRedPoint();
  m_view.m_textPolicyInfo->node().Parent()->SetActive(WnJni::IsTestOn("TestADPolicy"));
  SetUpButtons();
  // Reads the kind of video that `SetUpButtons` has just chosen, so it can't come before it.
  ShowPolicyInfo();
  // Comes last, because it unrolls the strip only if `SetUpMoreGames` has switched it on, and
  // springs the buttons to the scales that `SetUpButtons` has saved.
  Appear();
}

void ResultDialog::OnDestroy() {
  VoBbannerDlg::OnDestroy();
  // On quitting, or with no current `UIMgr`, the steps below are skipped, as there is no menu to
  // go back to.
  if (Application::IsQuitting() || !UIMgr::current()) return;
  StopListeningToVideos();
  if (auto* top = TopPanel::Find()) top->AutoHideMenu();
  GameMgr::S().EnterMainMenu(false);
}

const Node& ResultDialog::moreGamesRow() const { return *m_view.m_scrollMoreGames->content; }

void ResultDialog::InvokeShowBbannerAD() {
  ShowBbannerAd(m_view.m_goBbanerArea.Get(), AdPosition::kResultBanner);
}

void ResultDialog::ShowFigures(const GameData& game) {
  const auto style = statistics::NumberStyle::Current();
  m_view.m_textShowTimeText->text = DataManager::GetMinSecString(game.PlayedTime());
  m_view.m_textShowScoreText->text = style.Whole(game.Score());
  m_view.m_textShowMoveText->text = style.Whole(game.Moves());

  // A game has one kind of record, so at most one of the three badges shows.
  const eNewRecordType record = game.NewScoreType();
  m_view.m_goBestScore->SetActive(IsScoreRecord(record));
  m_view.m_goBestMoves->SetActive(record == eNewRecordType::BestTodayMove);
  m_view.m_goBestTime->SetActive(record == eNewRecordType::BestTodayTime);
}

void ResultDialog::ShowBeatLine(const GameData& game) {
  // The line needs a score record and at least a second win. The text's parent is its row, so the
  // whole row goes when it is not shown.
  const bool shown = IsScoreRecord(game.NewScoreType()) && TotalWins() >= 2;
  m_view.m_textBeatInfo->node().Parent()->SetActive(shown);
  if (!shown) return;
  // The table is of Solitaire scores, and Spider's run 2.4 times as high.
  const bool spider = GameMgr::S().GameType() == eGameType::Spider;
  // Multiplying by 5 / 12 undoes the factor of 2.4: a Spider score of 1200 counts as 500. The
  // score is widened to 64 bits first, so that the multiplication by 5 can't overflow.
  const int score = spider ? std::int64_t{game.Score()} * 5 / 12 : game.Score();
  m_view.m_textBeatInfo->text = Tr("BeatInfo", Emphasised(DataManager::S().GetScorePercent(score),
                                                          statistics::NumberStyle::Current()));
}

void ResultDialog::recvRefreshGameStatRedPoint() {
  const GameData* game = GameMgr::S().FindGameData();
  const auto* today = game ? game->Statistics(GameStatisticsData::Period::Today) : nullptr;
  // This only ever switches the dot on; a click on the statistics button switches it off.
  if (today && today->haveNewRecord()) m_view.m_imageRedPoint->SetActive(true);
}

void ResultDialog::SetUpButtons() {
  m_view.m_buttonStat->onClick.Add(this, &ResultDialog::onClickStat);
  m_view.m_buttonShowDone->onClick.Add(this, &ResultDialog::OnClickDone);
  m_view.m_buttonShowFreeCoin->onClick.Add(this, &ResultDialog::onClickFreeCoin);
  m_view.m_shareButton->onClick.Add(this, &ResultDialog::onClickShare);

  // Each scale is saved as the button is set to nothing. `Appear` and
  // `onCloseRewardDialogCallBack` bring it back from these fields.
  m_vecShowButtonDoneScale = std::exchange(m_view.m_buttonShowDone->node().scale, Vec2(0));
  m_vecShowButtonFreeCoinScale = std::exchange(m_view.m_buttonShowFreeCoin->node().scale, Vec2(0));
  // A tap on a Done button that is still growing would close the dialog before `OnDoneAppeared`
  // has paid the coins.
  m_view.m_buttonShowDone->interactable = m_view.m_buttonShowFreeCoin->interactable = false;
  m_view.m_shareButton->node().SetActive(VoGameConfig::GetShareIsOpen() &&
                                         TotalWins() >= kWinsForShare);

  if (PlayerStorageMgr::S().guideStep() ==
      static_cast<int>(ConstData::eGuideStep::ResultDoneGuide)) {
    // A new player is offered nothing but the way on.
    HideFreeCoinButton();
    m_view.m_buttonStat->node().SetActive(false);
    // Set without `ChooseVideo`, so no video is asked for. `ShowPolicyInfo` shows this case as a
    // guide, and the hidden button keeps `OnFreeCoinAppeared` from starting the other one.
    m_videoButtonType = VideoButtonType::GuideVideo;
    LowerInnerFrame();
    return;
  }
  ChooseVideo();
  // The strip lies inside this group, so there is nothing to fill while the group is hidden.
  if (m_view.m_goNoBbanner->ActiveSelf()) SetUpMoreGames();
}

void ResultDialog::LowerInnerFrame() { m_view.m_goInnerFrame->anchoredPosition.y -= 50; }

void ResultDialog::SetUpMoreGames() {
  constexpr float kCellScale = 0.6f, kCellOverlap = 30, kFrameMargin = 10;
  const auto games = m_view.m_buttonStat->node().ActiveSelf() ? TsCB::GetMoreGames()
                                                              : std::vector<TsCBItemMoreGame>();
  const Prefab* cellTemplate =
      UIMgr::current()->GetCommonUIPrefabByName(Halvo::eUICommonClassName::MoreGameCell);
  if (games.empty() || !cellTemplate || !DataManager::S().CanShowMoreGameIcon(true)) {
    LowerInnerFrame();
    m_view.m_goScoreData->anchoredPosition = {0, 0};
    return;
  }

  m_view.m_goMoreGameFrame->SetActive(true);
  Node& content = *m_view.m_scrollMoreGames->content;
  for (const auto& game : games) {
    Node& cell = Instantiate(*cellTemplate, content);
    cell.SetScale(kCellScale);
    // Each cell widens the row by its scaled width less the overlap: a cell 200 wide adds 200 *
    // 0.6 - 30 = 90.
    content.sizeDelta.x += cell.Size().x * kCellScale - kCellOverlap;
    cell.Require<MoreGameCell>().InitData(game, false);
  }
  // A few cells would make a row narrower than the strip, so it gets at least the strip's width
  // less the margin.
  content.sizeDelta.x =
      std::max(content.sizeDelta.x, m_view.m_goMoreGameFrame->Size().x - kFrameMargin);
}

void ResultDialog::Appear() {
  m_view.m_goInnerFrame->scale = m_view.m_goMoreGameFrame->scale = {1, 0};
  // `PopIn` shrinks a row as well, but runs only when the frame is open; without this the rows
  // would show while it unrolls.
  for (const auto& caption : m_view.m_listCaptions) caption->SetScale(0);

  Unroll(*m_view.m_goInnerFrame).OnComplete(this, [this] {
    // With five rows, they start 0.2 to 0.4 s after the frame is open, the strip and the free-coin
    // button at 0.45 s, and the Done button at 0.6 s. A hidden row still keeps its turn.
    const auto turn = [](int index) { return 0.2f + 0.05f * index; };
    const int count = m_view.m_listCaptions.size();
    for (int i = 0; i < count; ++i)
      tween::PopIn(*m_view.m_listCaptions[i], kGrowSeconds).SetDelay(turn(i));
    if (m_view.m_goMoreGameFrame->ActiveSelf())
      Unroll(*m_view.m_goMoreGameFrame).SetDelay(turn(count));
    tween::PopIn(m_view.m_buttonShowDone->node(), kButtonSeconds, m_vecShowButtonDoneScale)
        .SetDelay(0.1f + 0.1f * count)
        .OnComplete(this, [this] { OnDoneAppeared(); });
    tween::PopIn(m_view.m_buttonShowFreeCoin->node(), kButtonSeconds, m_vecShowButtonFreeCoinScale)
        .SetDelay(turn(count))
        .OnComplete(this, [this] { OnFreeCoinAppeared(); });
  });
}

void ResultDialog::OnDoneAppeared() {
  m_view.m_buttonShowDone->interactable = true;
  // `PayMultipliedWinCoins` counts on this payment: it takes one share back before it adds the
  // multiple, so that 5 times comes to 5 shares in all and not 6.
  DataManager::S().AddCoin(kWinCoins, true);
  GuideMgr::S().ProcessGuideStep(ConstData::eGuideStep::ResultDoneGuide,
                                 m_view.m_buttonShowDone.Get(),
                                 /*bRevertTarget=*/false, /*maskAlpha=*/20, /*fDelayShowMask=*/0.2f,
                                 /*bScaleAnimation=*/true, 0, 0, /*bWorldPositionStay=*/true);
}

void ResultDialog::OnFreeCoinAppeared() {
  m_view.m_buttonShowFreeCoin->interactable = true;
  // The pulse waits for the pop-in to end, because both work on the button's scale.
  if (m_videoButtonType == VideoButtonType::High) {
    m_view.m_buttonShowFreeCoin->node().Require<ScaleAction>().SetEnabled(true);
  }
  // A guide to a hidden button could never be clicked away.
  if (m_videoButtonType == VideoButtonType::GuideVideo &&
      m_view.m_buttonShowFreeCoin->node().ActiveSelf()) {
    GuideMgr::S().ProcessForceGuides(ConstData::eForceGuides::ResultDoubleAD,
                                     m_view.m_buttonShowFreeCoin.Get(),
                                     /*bRevertTarget=*/true, /*maskAlpha=*/180, 0, 0, 0);
  }
}

void ResultDialog::onClickStat() {
  openers::Statistics(false);
  m_view.m_imageRedPoint->SetActive(false);
}

void ResultDialog::onClickShare() {
  UIFBMessengerInviteDialog::Show(m_view.m_shareButton->node(), true);
}

void ResultDialog::OnClickDone() {
  if (VoGameConfig::GetResultBoxIsClickDoneMode()) {
    // Goes dead before the offer, so that a second tap can't open a second box. With no offer, the
    // method goes on to close the dialog.
    m_view.m_buttonShowDone->interactable = false;
    if (OfferBonusBoxOnDone()) return;
  }
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

void ResultDialog::Close() {
  // Both must go before the dialog does, or the timer could still open a bonus box over a screen
  // that is closing.
  CancelCalls();
  CancelBonusBoxTimer();
  UIMgr::current()->CloseUIDialog(eUIClassName::ResultDialog);
}

}  // namespace patience
