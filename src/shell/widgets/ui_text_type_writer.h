#pragma once

#include <string>

#include "engine/scene/component.h"

namespace patience {

class Text;

/// Types its node's text out, a character at a time.
class UITextTypeWriter final : public Component {
 public:
  using NoArgsCallback = Action;

  float m_typeInterval = 0.03f;
  NoArgsCallback textDoneCallback;

  /// Whether some of the text is still to come.
  bool isShowing() const;
  void Reset(std::string text);
  void StartPlayText();
  void ShowDirectly();
  /// Stops where it is.
  void CancelPlay() { StopRoutines(); }

 private:
  void OnCreate() override;
  Routine Type(std::string text);
  void ReportDone() const;

  Ref<Text> txt;
  std::string story;
};

}  // namespace patience
