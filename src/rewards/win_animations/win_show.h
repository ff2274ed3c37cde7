#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/graphic.h"
#include "rewards/win_animations/card_parts.h"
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
  /// Pixels worked out from those of a card's paper, as long as the paper keeps them.
  template <class T>
  struct FromPaper {
    std::weak_ptr<const Bitmap> paper;
    T value;
  };

  void OnCreate() override;
  void OnFrame() override;
  void Paint(Painter& painter) override;
  /// A card about to be painted.
  struct Staged {
    choreography::Pose pose;  // turned so that the bitmap is not mirrored
    BitmapPtr paper, face;
    Color light;
    Rect opaque;  // in card units; empty when the card lets through what is behind it
    const std::vector<glm::ivec2>* opaqueRuns = nullptr;  // of the paper's rows, when it is opaque
    float step = 1;
    int cardId = 0;
    bool faceUp = false;
  };
  /// Asks for the card's pictures; those rasterised anew are filled in before `Settle` reads them.
  std::optional<Staged> Stage(Painter& painter, const choreography::CardOnStage& card);
  /// A face to be flattened: the paper's pixels, and the marks to be laid over them.
  struct FlatOrder {
    struct Mark {
      BitmapPtr pixels;
      glm::ivec2 at;
      Color tint;
    };
    std::pair<int, float> card;  // its id and raster step
    BitmapPtr paper;
    std::shared_ptr<Bitmap> face;  // empty until filled
    std::vector<Mark> marks;

    void Fill() const;
  };
  /// Works out a card's flattened face and, from the pixels of an opaque card, what it hides. A
  /// face flattened anew is ordered in `flattening`, and must be filled before it is drawn; it is
  /// kept once filled.
  void Settle(Painter& painter, Staged& card, std::vector<FlatOrder>& flattening);
  /// The parts of the card's shadow that the card itself does not hide; all of it when `whole`.
  /// `faceWhole` tells that the face over it is drawn as one quad, not in parts.
  static std::vector<CardPart> ShadowParts(const Staged& card, bool whole, bool faceWhole);
  /// The parts of the card's face but for `hidden`, which the card `front` hides; of these, also
  /// those that lie wholly under its opaque pixels are left out.
  static std::vector<CardPart> FaceParts(const Staged& card, const Rect& hidden,
                                         const Staged* front);
  /// The parts of a bitmap drawn at `pose` but for `hidden`, without those that lie wholly under
  /// the opaque pixels of the card `over`, when they are known; `overWhole` when it is one quad.
  static std::vector<CardPart> PartsNotUnder(const choreography::Pose& pose, const Rect& hidden,
                                             const Staged& over, bool overWhole = false);
  /// An opaque card that squarely faces the player, over its shadow, in one bitmap: the window
  /// then draws one quad where it drew the face and the shadow's rims. Nothing until the bitmap is
  /// made, which takes one of the frame's `budget`.
  struct OverShadow {
    BitmapPtr bitmap;
    Rect whole;  // in card units
  };
  std::optional<OverShadow> FaceOverShadow(const Staged& card, int& budget);
  /// The face with its marks, in one bitmap: one layer for the window to fill, not four. One made
  /// anew is ordered in `flattening`.
  BitmapPtr FlatFace(Painter& painter, int cardId, float step, const BitmapPtr& paper,
                     std::vector<FlatOrder>& flattening);
  /// The marks' pixels of a face that is to be flattened; nothing when it is already.
  void AskForMarks(Painter& painter, int cardId, float step, const BitmapPtr& paper);

  const choreography::Act& m_act;
  Action m_finished;
  float m_time = 0;
  int m_frames = 0;           // painted
  std::vector<Face> m_faces;  // by card id, from 1
  Sprite m_back, m_particle, m_glow;
  std::map<std::pair<int, float>, FromPaper<BitmapPtr>> m_flatFaces;  // by card id and step
  struct Opacity {
    glm::ivec2 insets;
    std::vector<glm::ivec2> runs;
  };
  std::map<const Bitmap*, FromPaper<Opacity>> m_opacity;
  struct Baked {
    std::optional<glm::ivec2> asked;  // the shift asked for last, in steps of a pixel
    int since = 0;                    // the frame since which it has been asked for
    glm::ivec2 shift{0, 0};           // that of the bitmap made
    OverShadow made;
    int times = 0;  // that a bitmap was made
  };
  std::map<const Bitmap*, FromPaper<Baked>> m_overShadow;  // by face
};

}  // namespace patience
