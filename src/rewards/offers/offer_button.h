#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_fill.h"

namespace patience {

class Text;
struct Place;

/// What the buttons that offer coins for an ad share. Each comes in a form for the menu and one for
/// the game, with an ad position of its own. It follows the supply of ads while it is enabled, and
/// is frozen when it is disabled.
class OfferButton : public Component {
 public:
  enum class Position { Home, Game };

  const Position position;

  /// Hides the button and switches it off.
  virtual void Freeze() = 0;
  virtual void OnAdFillChanged(AdFillType adType) = 0;
  /// Writes the developer's note.
  virtual void CheckTestInfo() {}

 protected:
  /// `policyInfo` is the developer's note on the ad policy, if the button has one.
  OfferButton(Position where, int homeAdId, int gameAdId, Ref<Text> policyInfo = {})
      : position(where),
        m_textPolicyInfo(std::move(policyInfo)),
        m_adId(where == Position::Home ? homeAdId : gameAdId) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override { m_bApplicationQuit = true; }

  bool AtHome() const { return position == Position::Home; }
  /// Whether the player has reached the level at which the ad position opens.
  bool IsUnlocked() const;
  /// Shows the note while the host's test switch is on.
  void RefreshTestInfo();

  const Ref<Text> m_textPolicyInfo;
  const int m_adId;
  bool m_isActive = false;
  Vec2 m_contentPosition{0, 0};  // where the button rests

 private:
  int m_adFillCallbackId = 0;
  bool m_bApplicationQuit = false;
};

/// Adds the three offers to a bar. The spin button and the video button share the place on the
/// left, as the second makes way for the first; the flip card has the other.
void AddOfferButtons(Node& bar, OfferButton::Position position, const Place& left,
                     const Place& right);

}  // namespace patience
