#include "tasks/settings/setting_controls.h"

#include "engine/ui/image.h"
#include "engine/ui/kit/kit.h"
#include "engine/ui/toggle.h"
#include "shell/sfx_mgr.h"

namespace patience {

namespace {

constexpr float kKnobTravel = 16;

}  // namespace

void AddSwitchTrack(Node& row) {
  Node& track =
      kit::Box(row, place::Right(-kSwitchWidth / 2, 0, kSwitchWidth, 44), theme::kRule, 22).node();
  track.name = "SwitchBG";
  kit::Box(track, place::Sized(36, 36), kWhite, 18).node().name = "ImageSwitch";
}

void PaintSwitch(const Button& button, bool on) {
  Node& track = *button.node().FindChild("SwitchBG");
  track.Require<Image>().color = on ? theme::kAction : theme::kSwitchOff;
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
