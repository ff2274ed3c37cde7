/*
 * Connects the testers' panel to the game's stored progress, its dialogs and the Spider game. The
 * first frame attaches the handlers and fills the fields, and each handler then reads its field at
 * the moment of the tap. The amount field serves two buttons, which read it by different rules.
 * Most handlers end by closing the panel; the frame rate and the card face switch leave it open.
 */
#include "tasks/developer/test_dialog.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/new_spider_game.h"

namespace patience {
namespace {

constexpr std::string_view kTestExpKey = "TestExp";
constexpr auto kGameNumberPrompt = "Input GameNumber";

void Close() { UIMgr::current()->CloseUIDialog(eUIClassName::TestDialog); }

// An empty optional compares as less than 0, so text without a number is turned down along with
// zero and negatives: "250" gives 250, "0" and "-3" give nothing.
std::optional<int> PositiveNumber(std::string_view text) {
  const auto number = ParseInt(text);
  return number > 0 ? number : std::nullopt;
}

}  // namespace

// Until a tester has confirmed a value, this is the regular `ONE_GAME_EXP`.
int TestDialog::kTestExp() { return Prefs().GetInt(kTestExpKey, DataManager::ONE_GAME_EXP); }

void TestDialog::OnFirstFrame() {
  m_view.m_buttonClose->onClick.Add(this, &TestDialog::OnClickClose);
  m_view.m_buttonOtherFunction->onClick.Add(this, &TestDialog::OnClickClose);
  m_view.m_buttonClearDailyDate->onClick.Add(this, &TestDialog::OnClickClearDailyDate);
  m_view.m_buttonAddStar->onClick.Add(this, &TestDialog::OnClickAddStar);
  m_view.m_buttonAddCoin->onClick.Add(this, &TestDialog::OnClickAddCoin);
  m_view.m_buttonExpConfirm->onClick.Add(this, &TestDialog::OnClickExpConfirm);
  m_view.m_buttonStartGame->onClick.Add(this, &TestDialog::OnClickStartGame);
  m_view.m_buttonClearAdGuides->onClick.Add(this, &TestDialog::OnClickClearAdGuides);
  m_view.m_buttonSkipBuyCardFace->onClick.Add(this, &TestDialog::OnClickSkipBuyCardFace);

  m_view.m_textExp->SetValue(std::to_string(kTestExp()));
  const Ref<TextField> number = m_view.m_textGameNumber;
  // The prompt is the field's real value, so a tap has to clear it. Only the untouched prompt is
  // cleared; a number already typed survives another tap.
  number->SetValue(kGameNumberPrompt);
  number->onClick.Add(this, [number] {
    if (number->Value() == kGameNumberPrompt) number->SetValue("");
  });
  RefreshSkipBuyCardFace();
}

void TestDialog::RefreshSkipBuyCardFace() {
  m_view.m_buttonSkipBuyCardFace->node().Require<Text>().text =
      DataManager::S().IsSkipBuyCardFace ? "BuyCard:Close" : "BuyCard:Open";
}

void TestDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

void TestDialog::OnClickClearDailyDate() {
  PlayerStorageMgr::S().set_todayWatchVideoCount(0);
  OnClickClose();
}

// A star is sent off only while the count is below what opens the box; otherwise the tap just
// closes the panel.
void TestDialog::OnClickAddStar() {
  if (PlayerStorageMgr::S().starCount() < DataManager::S().GetStarBoxOpenStar()) {
    UIMgr::current()->TriggerBlockPanel(true);  // the star's arrival releases it
    UIMgr::current()->OpenUIDialog(eUIClassName::StarFlyToBoxDialog);
  }
  OnClickClose();
}

// Input that is not a positive number adds nothing, yet the panel still closes.
void TestDialog::OnClickAddCoin() {
  if (const auto coins = PositiveNumber(m_view.m_textExp->Value())) {
    DataManager::S().AddCoin(*coins, /*bPlayAddCoinAction=*/true);
  }
  OnClickClose();
}

// Tells a frame rate from an experience value by the unit. "30fps" has its unit at index 2, so
// "30" is parsed and 30 becomes the target rate, which is not stored. Plain "30" is saved as the
// experience and closes the panel. Experience goes through `ParseInt` directly, so zero and
// negative values are accepted too.
void TestDialog::OnClickExpConfirm() {
  SFXMgr::S().Basic(BasicSound::Tap);
  const std::string& input = m_view.m_textExp->Value();
  if (const size_t unit = input.rfind("fps"); unit != std::string::npos) {
    const auto rate = PositiveNumber(input.substr(0, unit));
    if (rate) Application::SetTargetFrameRate(*rate);
  } else if (const auto exp = ParseInt(input)) {
    Prefs().SetInt(kTestExpKey, *exp);
    Prefs().Save();
    Close();
  }
}

void TestDialog::OnClickStartGame() {
  SFXMgr::S().Basic(BasicSound::Tap);
  const auto number = PositiveNumber(m_view.m_textGameNumber->Value());
  // Without a valid number the panel stays open for another try.
  if (!number) return;
  StartNewSpiderGame(/*suitCount=*/1, *number);
  Close();
}

void TestDialog::OnClickClearAdGuides() {
  DataManager::S().ClearForceGuides();
  OnClickClose();
}

// The button's caption is the only sign of the switch's state, so it is rewritten after each flip.
void TestDialog::OnClickSkipBuyCardFace() {
  DataManager::S().IsSkipBuyCardFace = !DataManager::S().IsSkipBuyCardFace;
  RefreshSkipBuyCardFace();
}

}  // namespace patience
