#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// Opens one chest of the daily tasks. It only shows: the coins are paid already.
class DailyTaskRewardDialog final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonDone;
    Ref<Node> m_goContentBG;
  };

  explicit DailyTaskRewardDialog(View view) : m_view(std::move(view)) {}

  /// Set before its first frame.
  int chestLevel = 1;

  void SetDoneCallBackData(Action doneCallBack);

 private:
  void OnFirstFrame() override;
  void onClickDone();

  View m_view;
  Action m_clickDoneCallBack;
};

Node& BuildDailyTaskRewardDialog(Node& parent);

}  // namespace patience
