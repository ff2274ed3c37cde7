#pragma once

#include "engine/draw/graphic.h"
#include "rewards/win_animations/choreography/act.h"

namespace patience {

/// Plays one act with the player's own cards, in perspective. It paints them all itself, so that a
/// card costs no nodes and is rasterised in a few fixed sizes however it grows and shrinks.
class WinShow final : public Graphic {
 public:
  WinShow(const choreography::Act& act, Action finished)
      : m_act(act), m_finished(std::move(finished)) {}

  const choreography::Act& act() const { return m_act; }

 private:
  struct Face {
    Sprite front, number, smallSuit, bigSuit;
    Color ink;
  };

  void OnCreate() override;
  void OnFrame() override;
  void Paint(Painter& painter) override;
  void PaintCard(Painter& painter, const choreography::CardOnStage& card) const;

  const choreography::Act& m_act;
  Action m_finished;
  float m_time = 0;
  std::vector<Face> m_faces;  // by card id, from 1
  Sprite m_back, m_particle, m_glow;
};

}  // namespace patience
