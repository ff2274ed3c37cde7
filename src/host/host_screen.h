#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace patience {

class Node;
class Slider;

/// What the host draws over the game, on a canvas of its own that outlasts scenes. Nothing here
/// relies on the game's frame steps, so it all works while the game is paused.
class HostScreen : public Object {
 public:
  struct AdCard {
    Node& root;
    Slider& progress;
  };

  /// A notice goes by itself, unless it `stays` until the player closes it.
  void ShowNotice(const std::string& text, bool stays);
  void AskConsent(std::function<void(bool)> answer);

  // The caller destroys these.
  AdCard ShowAdCard(bool rewarded, Action close);
  /// `area` is in screen pixels.
  Node& ShowAdStrip(const Rect& area);
  /// The same picture, beneath the strips and the game's pages and dialogs: what fills the place
  /// kept for the banner while none shows in it.
  Node& ShowBannerSlot(const Rect& area);

  /// Takes away the notices whose time is up.
  void Update();

 private:
  struct Notice {
    Ref<Node> node;
    std::string text;
    std::optional<double> until;
  };

  Node& Root();
  static Node& DrawStrip(Node& parent, const Rect& area, std::string name);

  Ref<Node> m_root;
  Ref<Node> m_noticeColumn;
  Ref<Node> m_question;
  std::vector<Notice> m_notices;
};

}  // namespace patience
