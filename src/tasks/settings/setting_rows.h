#pragma once

#include "engine/ui/kit/kit.h"
#include "tasks/settings/setting_controls.h"

/// The rows of the settings screens' templates. Each is added to a column.
namespace patience::setting_rows {

/// Wider than other dialogs, so that a label has room beside its choices.
inline constexpr float kDialogWidth = 600;

struct Choice {
  Node& row;
  ToggleList toggles;
};

/// A row that is one button, with a switch for `PaintSwitch`.
Button& AddSwitch(Node& column, const kit::RowOptions& options);
/// Tabs beside a label: as wide as its longest word needs, and no narrower than `kChoiceWidth`.
inline constexpr float kChoiceWidth = 304;
Choice AddChoice(Node& column, const kit::RowOptions& options, const std::vector<kit::Tab>& tabs);
Choice AddSuits(Node& column);
/// Speed, card size, hand and sound, with the `TableSettings` that works them.
void AddTableSettings(Node& column);

}  // namespace patience::setting_rows
