/*
 * Fills a month's cell with its name, its crowns out of its days and the medal they earn, and
 * passes a tap on to selectedCallback. The cell does not select itself; whoever holds the callback
 * does that.
 */
#include "rewards/challenge/medals/medal_cell.h"

#include "engine/io/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/challenge/challenge_rules.h"
#include "shell/res_mgr.h"

namespace patience {

void MedalCell::OnCreate() {
  m_view.m_buttonMainButton->onClick.Add(this, [this] {
    // Calling an empty std::function throws, hence the second test.
    if (!isSelected() && selectedCallback) selectedCallback(*this);
  });
}

void MedalCell::SetMedalDate(int nYear, int nMonth, int crownCount) {
  year = nYear;
  month = nMonth;
  const challenge::Month shown{year, month};
  const auto medal = challenge::MedalFor(crownCount, shown.Days());
  m_view.m_textDate->text = shown.Name();
  m_view.m_textMedalInfo->text = fmt::format("{}/{}", crownCount, shown.Days());
  m_view.m_imageMedal->sprite = ResMgr::S().GetMedalSmallSprite(static_cast<int>(medal));
}

}  // namespace patience
