#pragma once

#include "data/const_data.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Slider;
class Text;

/// One daily task: its progress, and either a button that leads to it or the stamp that ends it.
class DailyTaskCell final : public Component {
 public:
  /// Called when the first token lands, with the seconds until the last one does.
  using TokenArrivedCallback = std::function<void(float remainDuration)>;

  static constexpr int kVideoCoins = 100;

  struct View {
    Ref<Node> m_cellBgImage;
    Ref<Node> m_container;
    Ref<Text> m_textTaskContent;
    Ref<Text> m_textTaskCondition;
    Ref<Slider> m_sliderTaskCondition;
    Ref<Node> m_imageTaskRewardIcon;
    Ref<Text> m_textTaskReward;
    Ref<Button> m_buttonGo;
    Ref<Button> m_buttonVideo;  // in its place for the video task
    Ref<Image> m_imageFinish;
    Sprite m_spriteExp;
  };

  explicit DailyTaskCell(View view) : m_view(std::move(view)) {}

  /// Where its tokens fly.
  Ref<Node> topBarExpImage;

  /// `type` must have a row in the task table.
  void SetCellData(ConstData::eDailyTaskType type, bool isAutoOpen, bool isFinishTask);
  /// Flips over, takes its stamp and sends off its tokens.
  void DoCellClaimBonusAnimation(TokenArrivedCallback expFlyArrivedCallback);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void ShowProgress(int progress, int target);
  void Flip(float turn);
  void DropStamp();
  void KnockStamp();
  void FlyTokens();

  void onClickGo();
  void onClickVideo();

  View m_view;
  ConstData::eDailyTaskType m_eDailyTaskType = ConstData::eDailyTaskType::None;
  TokenArrivedCallback m_tokenArrived;
};

}  // namespace patience
