/*
 * Edits a single line of UTF-8 text for the field that took the focus last. Keys enter through
 * `HandleKey`, which rebuilds that field's value and passes it to `SetValue`, where it is
 * filtered, cut to the limit, stored, shown and announced.
 */
#include "engine/ui/text_field.h"

#include "engine/services.h"
#include "engine/ui/text.h"

namespace patience {
namespace {

RunStatic<Ref<TextField>> g_focused;

constexpr float kCaretGap = 3;

}  // namespace

TextField::TextField(Text& label, Node& caret) : m_label(label), m_caret(caret) {
  feedback = 0;
  label.rich = label.wrap = false;
}

void TextField::SetValue(std::string value) {
  auto characters = Utf8Characters(value);
  std::erase_if(characters, [](const std::string& c) { return c.size() == 1 && c < " "; });
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) {
    characters.resize(characterLimit);
  }
  value = Join(characters, "");
  // The new value is already stored when the old one is compared; a key that the limit cuts off
  // thus raises nothing.
  if (std::exchange(m_value, value) == value) return;
  m_label->text = value;
  onValueChanged.Raise(value);
}

void TextField::HandleKey(const InputEvent& event) {
  TextField* field = g_focused->Get();
  if (!field || !field->IsRunning() || !field->interactable) return;
  if (event.type == InputEvent::Type::Submit) return field->onSubmit.Raise();
  auto characters = Utf8Characters(field->m_value);
  // Drops a whole character, which may be several bytes.
  if (event.type == InputEvent::Type::Erase && !characters.empty()) characters.pop_back();
  field->SetValue(Join(characters, "") + event.text);
}

void TextField::OnEnable() { g_focused = this; }

void TextField::OnClicked(const PointerEvent& event) {
  g_focused = this;
  Button::OnClicked(event);
}

void TextField::OnFrame() {
  m_caret->SetActive(*g_focused == this && std::fmod(Time::RealNow(), 1) < 0.5);
  // Half the text's width from the middle, where a centred text ends.
  m_caret->anchoredPosition.x = m_value.empty() ? 0 : m_label->FittedSize().x / 2 + kCaretGap;
}

}  // namespace patience
