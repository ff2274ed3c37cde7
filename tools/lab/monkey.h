#pragma once

#include <set>
#include <string>

#include "lab/driver.h"

namespace patience::lab {

/// Plays a launched game at random. It throws, saying why, when the game raises an exception, a
/// card is lost or doubled, or no input leads back to a table.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

  void Act();
  /// Finds its way to a table.
  void Escape();

  std::string_view LastAction() const { return m_lastAction; }
  const std::set<std::string>& ScreensSeen() const { return m_screensSeen; }

 private:
  template <class T>
  T OneOf(const std::vector<T>& all) {
    return all[m_random.Range(0, static_cast<int>(all.size()))];
  }
  bool Chance(float probability) { return m_random.Value() < probability; }
  Vec2 Anywhere() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Size(); }
  std::vector<Vec2> CardPoints();
  Vec2 ButtonPoint();

  void TapAButton();
  void TapACard();
  void TapAnywhere();
  void DragAnywhere();
  void Linger();
  void PressBack();
  void TypeSomething();
  void Relaunch();
  void CarryACard();
  void HoldAButton();
  void GoAway();
  void MoveTheClock();
  void ComeIntoMoney();
  void PlayWell();
  void TapAWayOut();
  void Check();

  Driver& m_driver;
  RandomSource m_random;
  std::string_view m_lastAction = "launch";
  std::set<std::string> m_screensSeen;
  /// The playable cards that the last check found out of sight. A card in flight is seen at
  /// another point the next time; one that stays put there is a fault.
  std::set<std::string> m_outOfSight;
};

}  // namespace patience::lab
