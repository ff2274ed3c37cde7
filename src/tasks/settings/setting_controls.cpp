/*
 * Draws on/off switches with the kit and ties a group of toggles to one current index. Listen
 * reports a toggle that turns on, unless it is the current one, but does not move that index. The
 * callback must lead to Show, or the list keeps comparing with the old pick.
 */
#include "tasks/settings/setting_controls.h"

#include "engine/ui/image.h"
#include "engine/ui/kit/kit.h"
#include "engine/ui/toggle.h"
#include "shell/sfx_mgr.h"

namespace patience {

void AddSwitchTrack(Node& row) {
  kit::SwitchTrack(row, place::Right(-kSwitchWidth / 2, 0, kSwitchWidth, 44));
}

void PaintSwitch(const Button& button, bool on) {
  kit::PaintSwitchTrack(button.node().FindChild("SwitchBG")->Require<Image>(), on, false);
}

ToggleList::ToggleList(const std::vector<Toggle*>& toggles)
    : m_toggles(toggles.begin(), toggles.end()) {}

void ToggleList::Listen(const Object* owner, const OnPicked& picked) {
  for (int index = 0; index < std::ssize(m_toggles); ++index) {
    m_toggles[index]->onValueChanged.Add(owner, [=, this](bool on) {
      if (!on || index == m_currentIndex) return;
      SFXMgr::S().Basic(BasicSound::Tap);
      picked(index);
    });
  }
}

void ToggleList::Show(int index) {
  // With two toggles, 5 becomes 1 and -1 becomes 0.
  m_currentIndex = std::clamp(index, 0, static_cast<int>(m_toggles.size()) - 1);
  m_toggles[m_currentIndex]->SetIsOnWithoutNotify(true);
}

}  // namespace patience
