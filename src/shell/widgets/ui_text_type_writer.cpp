/*
 * Keeps the whole text in `story` while a routine adds it to the visible text piece by piece.
 * Starting, resetting and skipping each stop that routine first, so two never write at once.
 */
#include "shell/widgets/ui_text_type_writer.h"

#include "engine/io/strings.h"
#include "engine/ui/text.h"

namespace patience {

void UITextTypeWriter::OnCreate() {
  txt = node().Require<Text>();
  Reset(txt->text);
}

bool UITextTypeWriter::isShowing() const { return txt->text.size() != story.size(); }

void UITextTypeWriter::Reset(std::string text) {
  StopRoutines();
  story = std::move(text);
  txt->text.clear();
}

void UITextTypeWriter::StartPlayText() {
  StopRoutines();
  // Adds to what is already visible, so call Reset before playing again.
  Run(Type(story));
}

Routine UITextTypeWriter::Type(std::string text) {
  // Split by character, not byte, so that no step shows half a letter.
  const auto characters = Utf8Characters(text);
  for (const std::string& character : characters) {
    txt->text += character;
    co_await Seconds(m_typeInterval);
  }
  ReportDone();
}

void UITextTypeWriter::ShowDirectly() {
  StopRoutines();
  txt->text = story;
  ReportDone();
}

void UITextTypeWriter::ReportDone() const {
  // Calls a copy, so the callback may replace or clear the member while it runs.
  if (const NoArgsCallback callback = textDoneCallback) callback();
}

}  // namespace patience
