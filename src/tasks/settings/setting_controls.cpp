#include "tasks/settings/setting_controls.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "shell/sfx_mgr.h"

namespace patience {

void PaintSwitch(const Button& button, bool on) {
  constexpr Color kOn = Color::Hex(0x0BA05D);
  constexpr Color kOff = Color::Hex(0x5E4A40);
  constexpr float kKnobTravel = 34;
  Node& track = *button.node().FindChild("SwitchBG");
  track.Require<Image>().color = on ? kOn : kOff;
  track.FindChild("ImageSwitch")->SetLocalPosition({on ? kKnobTravel : -kKnobTravel, 0});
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
  m_currentIndex = std::clamp(index, 0, static_cast<int>(m_toggles.size()) - 1);
  m_toggles[m_currentIndex]->SetIsOnWithoutNotify(true);
}

}  // namespace patience
