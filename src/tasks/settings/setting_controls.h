#pragma once

#include <vector>

#include "engine/core/object.h"

namespace patience {

class Button;
class Node;
class Toggle;

/// Puts the kit's switch at the right of a row that is one button, as "SwitchBG" holding the knob
/// "ImageSwitch"; `PaintSwitch` draws it. Its width is `kSwitchWidth`.
void AddSwitchTrack(Node& row);
inline constexpr float kSwitchWidth = 76;
/// Draws an on/off switch: a button with the track "SwitchBG", which holds the knob "ImageSwitch".
void PaintSwitch(const Button& button, bool on);

/// A group of toggles of which one is on, and the index that it was last told to show.
class ToggleList {
 public:
  using OnPicked = std::function<void(int index)>;

  ToggleList() = default;
  explicit ToggleList(const std::vector<Toggle*>& toggles);

  /// When the player picks another than the shown one, plays the tap and calls back. `owner` keeps
  /// this list as a member.
  void Listen(const Object* owner, const OnPicked& picked);
  /// Calls nobody back. An index beyond the list shows the nearest end.
  void Show(int index);

 private:
  std::vector<Ref<Toggle>> m_toggles;
  int m_currentIndex = -1;
};

}  // namespace patience
