#pragma once

#include <map>
#include <vector>

#include "data/const_data.h"
#include "rewards/daily_tasks/chest_images.h"

namespace patience {

class Animator;
class Button;
class DailyTaskCell;
class Slider;

/// The day's tasks under a bar with a chest for each. While a task waits to be claimed it takes its
/// claiming form: it pays all that wait at once, shows them one by one, and closes itself.
class DailyTaskDialog final : public Component {
 public:
  using CloseCallback = Action;

  static constexpr float m_fCellSpace = 10;

  struct RewardBox {
    ChestImages images;
    Ref<Image> point;  // its mark on the bar
  };
  struct View {
    Prefab m_goTaskCell;
    Ref<Node> m_goTaskCellContent;
    Ref<Button> m_buttonClose;
    Ref<Slider> m_sliderActive;
    std::vector<RewardBox> m_goRewardBoxs;
    Ref<Node> m_goMask;
    Ref<Node> sheet;
    Ref<Animator> m_showingAnimator;  // of the sheet
    Ref<Node> m_imageTopExp;
  };

  explicit DailyTaskDialog(View view) : m_view(std::move(view)) {}

  /// It stays out of sight for `delayTime`. `closeCallback` runs when it closes itself.
  static void Show(bool autoOpen, float delayTime, CloseCallback closeCallback);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void SetShown(bool shown);
  void StartShowing();
  void DrawChests();
  void CreateCells();
  /// The bar's value with so many tasks claimed.
  float Activity(int claimed) const;

  void ProcessDatas();
  int ClaimedCoins() const;
  /// Of the task whose claim is being shown; from 1.
  int ChestLevel() const { return m_finishCount + m_animationIndex + 1; }
  const RewardBox& CurrentBox() const { return m_view.m_goRewardBoxs.at(ChestLevel() - 1); }
  void ShowNextClaim();
  void FillBar(float tokenSeconds);
  void LightChest();
  void OpenChest();
  void AutoCloseSelf();

  void onClickClose();

  View m_view;
  std::vector<ConstData::eDailyTaskType> m_unclaimedDailyTaskTypes;
  int m_finishCount = 0;  // claimed earlier today
  int m_animationIndex = 0;
  std::map<ConstData::eDailyTaskType, Ref<DailyTaskCell>> m_cells;
  float m_showingDelayTime = 0;
  bool m_autoOpen = false;  // the claiming form
  CloseCallback m_closeCallback;
};

Node& BuildDailyTaskDialog(Node& parent);

}  // namespace patience
