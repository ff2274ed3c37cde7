/*
 * Takes a typed name, cuts it to the field's limit at each change and stores it without the blanks
 * around it. OnValueChanged decides whether OK can be pressed, and OnClickOK checks again because
 * submitting the field reaches it without that button.
 */
#include "tasks/settings/name_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/ui/text_field.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

int WidthOf(char32_t character) { return character < 0x100 ? 1 : character <= 0xFFFF ? 2 : 4; }

// Also the blanks that other keyboards type, such as the ideographic space.
bool IsBlank(const std::string& character) {
  constexpr std::u32string_view kBlanks = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  const char32_t code = Utf8Decode(character).front();
  return kBlanks.find(code) != kBlanks.npos || (code >= 0x2000 && code <= 0x200A);
}

std::string Trimmed(std::string_view text) {
  auto characters = Utf8Characters(text);
  while (!characters.empty() && IsBlank(characters.back())) characters.pop_back();
  // The end is stripped first, so a text of blanks alone is already empty here. Blanks inside a
  // name stay.
  characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsBlank));
  return Join(characters, "");
}

}  // namespace

std::string NameDialog::splitNameByUnicode(std::string_view text, int limit) {
  std::string kept;
  int width = 0;
  for (const std::string& character : Utf8Characters(text)) {
    width += WidthOf(Utf8Decode(character).front());
    // Stops at the first character that does not fit, even if a narrower one follows. With a limit
    // of 10, four characters of width 2 make 8; an emoji of width 4 would make 12, so it and the
    // rest are dropped.
    if (width > limit) break;
    kept += character;
  }
  return kept;
}

void NameDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_buttonOK->onClick.Add(this, &NameDialog::OnClickOK);
  m_view.m_buttonClose->onClick.Add(this, &NameDialog::OnClickClose);
  m_view.m_inputFieldName->onSubmit.Add(this, &NameDialog::OnClickOK);
  m_view.m_inputFieldName->onValueChanged.Add(this, &NameDialog::OnValueChanged);
  OnValueChanged();
}

void NameDialog::OnValueChanged() {
  TextField& field = *m_view.m_inputFieldName;
  // Cutting a text that already fits returns it unchanged, so a repeated call alters nothing.
  field.SetValue(splitNameByUnicode(field.Value(), field.characterLimit));
  m_view.m_buttonOK->interactable = !Trimmed(field.Value()).empty();
}

void NameDialog::OnClickOK() {
  SFXMgr::S().Basic(BasicSound::Tap);
  m_strName = Trimmed(m_view.m_inputFieldName->Value());
  if (m_strName.empty()) return;
  PlayerStorageMgr::S().set_name(m_strName);
  OnClickClose();
}

void NameDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::NameDialog);
}

}  // namespace patience
