#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace patience {

class Image;
class Text;

/// The chest of the bonus box. Its animator's clips call it back: it opens, counts the win's coins
/// up a multiple at each knock, and then waits.
class ResultBonusBoxBehaviour final : public Component {
 public:
  struct View {
    Ref<Text> m_textBaseCount;
    Ref<Text> m_textRewardCount;
    std::vector<Ref<Image>> m_imageRewardIcons;
  };

  explicit ResultBonusBoxBehaviour(View view) : m_view(std::move(view)) {}

  /// The step with which a counting clip ends.
  static constexpr int kCountOver = -1;

  void SetData(int nMultiples, Action onAnimatorOver);
  void AppearOverCallBack();
  void ScaleNumberCallBack(int nScaleTime);

 private:
  void Play(const char* forFive, const char* forSeven);

  View m_view;
  Action m_callBackkOnAnimatorOver;
  int m_nMultiples = 5;
};

Node& BuildResultBonusBox(Node& parent);

}  // namespace patience
