/*
 * Shows a month's crowns as a count and a filling bar, and plays the gain of one more. CreateIn
 * makes and sizes a bar, and RefreshMedalBarUI sets the month on which later counts rest.
 * FillBarAni adds the new crown to the saved count on screen only, so it must run before the win
 * is recorded.
 */
#include "rewards/challenge/medals/medal_bar.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameflow/bars/openers.h"
#include "gameflow/effects/slider_tween.h"

namespace patience {

MedalBar& MedalBar::CreateIn(Node& frame, float y, bool isCurMonth, Use nType) {
  constexpr float kMargins = 40;
  auto& bar = UIMgr::current()->CreateMedalBar(frame).Require<MedalBar>();
  bar.node().SetLocalPosition({0, y});
  bar.SetData(frame.Size().x - kMargins, isCurMonth, nType);
  return bar;
}

void MedalBar::OnCreate() {
  m_view.m_buttonShowMedalDialog->onClick.Add(this, &MedalBar::onClickShowMedalDialog);
}

void MedalBar::SetData(float width, bool isCurMonth, Use nType) {
  m_view.m_buttonShowMedalDialog->interactable = nType == Use::Button;
  m_view.chevron->SetActive(nType == Use::Button);
  if (nType == Use::CurrentMonthDisplay) RefreshMedalBarUI(true);
  // Scales the whole bar to the wanted width: 600 for a bar built 500 wide gives 1.2.
  node().SetScale(width / node().Size().x);
  RefreshMedalBarUI(isCurMonth);
}

void MedalBar::RefreshMedalBarUI(bool isCurMonth) {
  // Set first, as the count and its text below are read for this month.
  m_month = challenge::Month::Page(isCurMonth);
  const int newMedals = PlayerStorageMgr::S().newMedalCount();
  m_view.m_SpriteRedIcon->SetActive(newMedals > 0);
  m_view.m_TextRedIconText->text = std::to_string(newMedals);
  m_view.m_TextLastOneTrophx->text = std::to_string(m_month.Days());

  const int crowns = GetThisMonthRecord();
  ShowCount(crowns);
  m_view.m_SpriteFillObj->SetValue(ValueOf(crowns));
}

int MedalBar::GetThisMonthRecord() const {
  return CrownCount(DataManager::S().GetMedalList(), m_month);
}

void MedalBar::ShowCount(int crowns) {
  m_view.m_TextGrownText->text = fmt::format("{}/{}", crowns, m_month.Days());
}

void MedalBar::FlyToFill(Node& object) {
  constexpr float kSeconds = 0.5f;
  const float length = m_view.m_SpriteFillObj->node().WorldRect().width;
  // The end of the fill as it stands before this win: on a bar 400 wide and half full, 200 to the
  // right of the start point.
  const Vec2 filled{length * ValueOf(GetThisMonthRecord()), 0};
  tween::Move(object, m_view.m_StartPoint->Position() + filled, kSeconds);
}

void MedalBar::FillBarAni() {
  m_view.m_SpriteParticle->SetActive(true);
  FillBarAniStart();
}

void MedalBar::FillBarAniStart() {
  constexpr float kSeconds = 1;
  const int crowns = GetThisMonthRecord() + 1;
  ShowCount(crowns);
  tween::Fill(*m_view.m_SpriteFillObj, ValueOf(crowns), kSeconds).OnComplete(this, [this] {
    m_view.m_SpriteParticle->SetActive(false);
  });
}

void MedalBar::TrophxGetAni(challenge::Medal id) {
  constexpr float kSwell = 1.5f;
  constexpr float kSeconds = 0.3f;
  Node& mark = *m_view.m_SpriteTrophx.at(id);
  // Swells first and shrinks back on completion, 0.6 seconds in all.
  tween::Scale(mark, kSwell, kSeconds).OnComplete(&mark, [&mark] {
    tween::Scale(mark, 1, kSeconds);
  });
}

void MedalBar::onClickShowMedalDialog() {
  // Only the badge is hidden; the count is not changed here, so the next refresh shows the badge
  // again while the count is above 0.
  m_view.m_SpriteRedIcon->SetActive(false);
  openers::Dialog(eUIClassName::MedalRoomDailog);
}

}  // namespace patience
