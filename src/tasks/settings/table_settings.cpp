/*
 * Keeps the rows of a settings column in step with the player's stored preferences. OnFirstFrame
 * connects the controls and then paints each from storage. A tap stores the new value and repaints
 * the control from what was stored; hand, card size and speed then send a message, so a listener
 * that reads storage finds the new value. Sound sends none here, but repaints when
 * TriggerSoundByPause arrives.
 */
#include "tasks/settings/table_settings.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "framework/event_system.h"
#include "shell/sfx_mgr.h"
#include "shell/utils.h"

namespace patience {
namespace {

using Halvo::ePropertyMessage;

// Indexed by the position of the speed tab, so the order must match the tabs that AddTableSettings
// adds: Fast is tab 2 and stores 1.5.
constexpr std::array kSpeeds{0.5f, 1.f, 1.5f};
constexpr int kNormalSpeed = 1;
constexpr int kLargeCards = 1;

PlayerStorageMgr& Player() { return PlayerStorageMgr::S(); }

}  // namespace

void TableSettings::OnFirstFrame() {
  m_view.m_buttonSound->onClick.Add(this, &TableSettings::onClickSound);
  m_view.m_buttonHand->onClick.Add(this, &TableSettings::onClickHand);
  m_view.m_togglesCardSize.Listen(this, [this](int index) { OnClickCardSize(index); });
  m_view.m_togglesAnimationSpeed.Listen(this, [this](int index) { OnClickAnimationSpeed(index); });
  Halvo::Listen(ePropertyMessage::TriggerSoundByPause, this, &TableSettings::recvTriggerSound);
  RefreshSound();
  RefreshHand();
  RefreshCardSize();
  RefreshAnimationSpeed();
}

void TableSettings::RefreshSound() { PaintSwitch(*m_view.m_buttonSound, Player().isOpenSound()); }

void TableSettings::RefreshHand() { PaintSwitch(*m_view.m_buttonHand, !Player().isUseLeftHand()); }

void TableSettings::RefreshCardSize() {
  m_view.m_togglesCardSize.Show(Player().isLargerTextCard() ? kLargeCards : 0);
}

void TableSettings::RefreshAnimationSpeed() {
  // A stored speed that is not in the table, such as 0.75, gives a negative index; the Normal tab
  // is then shown, and the stored value stays as it is.
  const int index = Utils::ArrayIndexOf(kSpeeds, Player().animationSpeed());
  m_view.m_togglesAnimationSpeed.Show(index < 0 ? kNormalSpeed : index);
}

// Stored first, so that the tap is heard when sound comes on and not when it goes off.
void TableSettings::onClickSound() {
  Player().set_isOpenSound(!Player().isOpenSound());
  SFXMgr::S().Basic(BasicSound::Tap);
  RefreshSound();
}

void TableSettings::onClickHand() {
  SFXMgr::S().Basic(BasicSound::Tap);
  Player().set_isUseLeftHand(!Player().isUseLeftHand());
  RefreshHand();
  Halvo::Send(ePropertyMessage::ChangeLeftOrRightHand);
}

void TableSettings::OnClickCardSize(int index) {
  Player().set_isLargerTextCard(index == kLargeCards);
  RefreshCardSize();
  Halvo::Send(ePropertyMessage::ChangeCardSize);
}

void TableSettings::OnClickAnimationSpeed(int index) {
  Player().set_animationSpeed(kSpeeds[index]);
  RefreshAnimationSpeed();
  Halvo::Send(ePropertyMessage::ChangeAnimationSpeed);
}

}  // namespace patience
