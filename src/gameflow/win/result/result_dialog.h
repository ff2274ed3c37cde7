#pragma once

#include <vector>

#include "services/ads/banners/vo_bbanner_dlg.h"

namespace patience {

class Button;
class GameData;
class ScrollView;
class Text;

/// The last screen of a won game: its time, score and moves, and its coins, which a video or the
/// bonus box may multiply once. Its end leads back to the main menu.
class ResultDialog final : public VoBbannerDlg {
 public:
  struct View {
    Ref<Node> m_goNoBbanner;
    Ref<Node> m_goBbanerArea;
    Ref<Node> m_goInnerFrame;
    Ref<Node> m_goScoreData;
    std::vector<Ref<Node>> m_listCaptions;  // the rows, which appear one after another
    Ref<Text> m_textShowTimeText;
    Ref<Text> m_textShowScoreText;
    Ref<Text> m_textShowMoveText;
    Ref<Text> m_textShowReward;
    Ref<Text> m_textBeatInfo;
    Ref<Node> m_goBestScore;
    Ref<Node> m_goBestTime;
    Ref<Node> m_goBestMoves;
    Ref<Button> m_buttonStat;
    Ref<Node> m_imageRedPoint;
    Ref<Button> m_shareButton;
    Ref<Node> m_goMoreGameFrame;
    Ref<ScrollView> m_scrollMoreGames;
    Ref<Button> m_buttonShowDone;  // the guide may take it away
    Ref<Button> m_buttonShowFreeCoin;
    Ref<Node> m_goVideoButtonCoinIcon;
    Ref<Node> m_goVideoButtonVideoIcon;
    Ref<Text> m_textMultiple;
    Ref<Text> m_textPolicyInfo;
  };

  explicit ResultDialog(View view) : m_view(std::move(view)) {}

  /// `GuideVideo` is the first use, which pays without a video.
  enum class VideoButtonType { None, GuideVideo, Normal, High };

  void InvokeShowBbannerAD();

  /// The strip of other games, and the row of their cells in it.
  const Node& moreGamesFrame() const { return *m_view.m_goMoreGameFrame; }
  const Node& moreGamesRow() const;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ShowFigures(const GameData& game);
  void ShowBeatLine(const GameData& game);
  void recvRefreshGameStatRedPoint();
  void SetUpButtons();
  void SetUpMoreGames();
  void LowerInnerFrame();
  void Appear();
  void OnDoneAppeared();
  void OnFreeCoinAppeared();
  void onClickStat();
  void onClickShare();
  void OnClickDone();
  void Close();

  // result_dialog_offer.cpp
  void ChooseVideo();
  void ShowPolicyInfo();
  void HideFreeCoinButton();
  void onClickFreeCoin();
  void videoDismiss(bool completed);
  void ShowMultiplied(int multiple);
  /// Whether it has opened the bonus box in place of closing.
  bool OfferBonusBoxOnDone();
  void OpenBonusBox();
  void CancelBonusBoxTimer();
  void StopListeningToVideos();
  void onCloseRewardDialogCallBack(bool bClickWatchVideo);

  View m_view;
  VideoButtonType m_videoButtonType = VideoButtonType::None;
  Vec2 m_vecShowButtonDoneScale{1, 1};
  Vec2 m_vecShowButtonFreeCoinScale{1, 1};
  bool m_multipleVideoIsWatched = false;
  int m_nTimerID = -1;
};

Node& BuildResultDialog(Node& parent);

}  // namespace patience
