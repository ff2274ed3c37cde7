#pragma once

#include <span>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {

class Button;
class Image;
class Text;

/// The picture of a crown; its faint outline for none.
Sprite CrownSprite(challenge::Crown crown);

/// A cell of a challenge calendar: blank, or a day with its number or its crown. Its node is named
/// by the day, and "0" while it is blank.
class CalendarDay final : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Image> tile;
    Ref<Text> number;
    Ref<Image> crown;
    Ref<Node> selection;
  };

  explicit CalendarDay(View view) : m_view(std::move(view)) {}

  /// Spreads a month over cells that run in weeks from Sunday. Days to come cannot be tapped.
  static void DrawMonth(std::span<const Ref<CalendarDay>> cells, const challenge::Month& month,
                        const challenge::Crowns& crowns);
  /// Null when no cell shows that day.
  static CalendarDay* Find(std::span<const Ref<CalendarDay>> cells, int day);

  int Day() const { return m_day; }
  bool IsBlank() const { return m_day == kBlank; }
  Button& button() const { return *m_view.button; }
  /// A crown takes the number's place.
  void SetCrown(challenge::Crown crown);
  void SetSelected(bool selected);

 private:
  static constexpr int kBlank = 0;

  void OnCreate() override { Draw(kBlank, false); }
  void Draw(int day, bool playable);

  View m_view;
  int m_day = kBlank;
};

}  // namespace patience
