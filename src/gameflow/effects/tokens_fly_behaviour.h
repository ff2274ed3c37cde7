#pragma once

#include <span>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Image;
class Text;

/// A handful of tokens that fade in under their count and fly to a target one after another. Its
/// creator fills the settings before its first frame; it destroys itself when the last has landed.
class TokensFlyBehaviour final : public Component {
 public:
  using FinishedCallback = Action;
  /// Called when the first token lands, with the seconds until the last one does.
  using TokenArrivedCallback = std::function<void(float remainDuration)>;

  struct View {
    Ref<Node> m_contentObj;
    std::vector<Ref<Image>> m_tokenObjs;
    Ref<Text> m_tokensNumText;
  };

  explicit TokensFlyBehaviour(View view) : m_view(std::move(view)) {}

  int tokensNum = 0;
  Sprite tokenSprite;        // none: coins
  Vec2 startPosition{0, 0};  // in the world
  Vec2 endPosition{0, 0};
  Vec2 startRectTransformSize{0, 0};  // zero: the template's size
  Vec2 endRectTransformSize{0, 0};    // zero: no change in flight
  FinishedCallback finishedCallback;
  TokenArrivedCallback tokenArrivedCallback;

 private:
  void OnFirstFrame() override;

  std::span<const Ref<Image>> UsedTokens() const;
  void ShowTokens();
  void Fly();
  void FlyToken(Node& token, int turn);
  void Finish();

  View m_view;
};

Node& BuildTokensFly(Node& parent);

}  // namespace patience
