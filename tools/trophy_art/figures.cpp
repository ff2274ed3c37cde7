/*
 * Draws the figures that stand on trophies, each in four shapes chosen by rank. A figure function
 * looks up its outlines in a local table and paints them through Smith, which supplies the metal
 * and jewel; cups, bowls and urns share DrawVessel, and the two sets of charms share DrawCharm.
 * What is painted later covers what came before, so the order of calls is part of each design. The
 * rank indexes the tables directly and must lie between 0 and kTrophyRanks - 1.
 */
#include "figures.h"

#include "drawing/shapes.h"
#include "faces/suits.h"

namespace patience::art {
namespace {

constexpr std::string_view kCrown = "M-9 7L-12-6L-5-1L0-10L5-1L12-6L9 7Z";

// Suits in rising order of honour, one to a rank.
std::string_view SuitOfRank(int rank) {
  // HandOfCards passes a card's index instead of a rank; it never exceeds the rank, so it stays
  // inside the array.
  constexpr Suit kRising[kTrophyRanks] = {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};
  return SuitOutline(Cut::Classic, kRising[rank]);
}

struct Vessel {
  std::string_view body;
  std::string_view handle;  // the right one
  double rim_width;
  double rim_top;
  // An initialiser that stops before this field leaves it empty, and the vessel is drawn without
  // lid or knob.
  std::string_view lid;
};

void DrawVessel(const Smith& smith, const Vessel& vessel, std::string_view badge, double scale) {
  Svg& svg = smith.svg;
  // The handles come first, so that the body hides their inner ends.
  if (!vessel.handle.empty()) svg.Mirrored([&] { smith.Wire(vessel.handle, 5); });
  if (!vessel.lid.empty()) {
    svg.Path(vessel.lid, smith.Turned(smith.metal));
    // The knob has a fixed height, so a lid must peak near -60 to meet it.
    smith.Bead({0, -62}, 6, smith.jewel);
  }
  svg.Path(vessel.body, smith.Turned(smith.metal));
  svg.Clipped(vessel.body, [&] {
    // Clipping cuts one wide band to the shape of any body. The rim bar later covers the band's
    // top 7 units, and the dotted line at 11.5 runs midway through the 9 that remain visible.
    svg.Rect({-70, vessel.rim_top, 140, 16}, Fill(smith.jewel.body).Edged(smith.metal.edge, 1.5));
    svg.Path(Line({{-64, vessel.rim_top + 11.5}, {64, vessel.rim_top + 11.5}}),
             Stroke(smith.metal.light, 3).Dotted(8));
  });
  // The band has painted over the inner half of the body's outline, so the edge is drawn again.
  svg.Path(vessel.body, Stroke(smith.metal.edge, 2));
  smith.Bar(vessel.rim_width, vessel.rim_top, 7);
  // The badge follows the rim at a little under half its height: a rim at -50 puts it at -1, a low
  // one at -20 puts it at 12.8.
  svg.Group({{0, 22 + vessel.rim_top * 0.46}}, [&] {
    svg.Circle({}, 15, smith.Flat(smith.jewel).Edged(smith.metal.edge, 1.5));
    smith.Emboss(badge, {.scale = scale});
  });
}

void Cup(const Smith& smith, int rank) {
  static constexpr Vessel kCups[kTrophyRanks] = {
      {"M-36-46H36C38 4 26 32 0 42C-26 32-38 4-36-46Z", "M34-32H56C58-2 44 10 26 16", 82, -50},
      {"M-38-50H38C22-20 40 4 28 26Q20 42 0 42T-28 26C-40 4-22-20-38-50Z",
       "M32-30C62-52 66-6 30 14", 84, -54},
      {"M-40-50H40L30 18L8 42H-8L-30 18Z", "M38-34L58-44L52-4L30 12", 88, -54},
      {"M-38-46H38C44 10 24 36 0 42C-24 36-44 10-38-46Z",
       "M36-24C40-62 72-48 56-16C48 0 30 14 36 24Q42 30 46 22", 86, -50}};
  DrawVessel(smith, kCups[rank], Star(5, 11, 5), 1);
}

void Bowl(const Smith& smith, int rank) {
  // Where there are no handles the empty string must still be written, because the rim's numbers
  // follow it.
  static constexpr Vessel kBowls[kTrophyRanks] = {
      {"M-56-16H56C54 22 30 42 0 42S-54 22-56-16Z", "", 120, -20},
      {"M-28-56H28C30-20 36 26 0 44C-36 26-30-20-28-56Z", "", 64, -60},
      {"M-54-22H54C44 4 40 42 0 42S-44 4-54-22Z", "M48-4C72-12 68 24 36 22", 116, -26},
      {"M-44-28H44C58 20 26 42 0 42S-58 20-44-28Z", "M46-12C68-22 68 16 44 14", 96, -32,
       "M-42-30C-36-50-10-46-4-60H4C10-46 36-50 42-30Z"}};
  DrawVessel(smith, kBowls[rank], SuitOfRank(rank), 0.2);
}

void Urn(const Smith& smith, int rank) {
  static constexpr Vessel kUrns[kTrophyRanks] = {
      {"M-18-52H18C14-30 38-28 38-4C38 20 16 32 8 42H-8C-16 32-38 20-38-4C-38-28-14-30-18-52Z",
       "M18-42C50-58 54-30 36-14", 48, -56},
      {"M-32-34H32C42 4 22 34 0 44C-22 34-42 4-32-34Z", "M34-22C60-40 62 6 26 18", 72, -38,
       "M-30-36Q-26-58 0-58T30-36Z"},
      {"M-26-40H26Q46-24 40 0T8 42H-8Q-34 24-40 0T-26-40Z", "M38-20C38-58 66-50 58-22Q52 2 30 22",
       60, -44, "M-24-42Q-8-46-3-60H3Q8-46 24-42Z"},
      {"M-42-34H42C46 14 24 38 0 44C-24 38-46 14-42-34Z",
       "M42-18C50-52 76-34 60-8C52 6 34 14 38 26Q44 34 50 24", 92, -38,
       "M-36-36L-44-62L-28-50L-22-65L-11-50L0-62L11-50L22-65L28-50L44-62L36-36Z"}};
  DrawVessel(smith, kUrns[rank], kCrown, 0.85);
}

void RisingStar(const Smith& smith, int rank) {
  constexpr int kTips[kTrophyRanks] = {5, 4, 7, 8};
  constexpr double kWaist[kTrophyRanks] = {28, 20, 30, 28};
  // The post spans 20 to 46, over the stem's top at 40. It is drawn before the stars, which cover
  // its upper end.
  smith.Bar(10, 20, 26);
  if (rank > 0) {
    // Turning the jewelled star by half the angle between tips shows its points in the gaps of the
    // metal one: 45 degrees for four tips. They show only because 48 exceeds every waist in
    // kWaist.
    smith.svg.Group({{0, -6}, 1, 180.0 / kTips[rank]},
                    [&] { smith.FacetedStar(kTips[rank], 48, 22, smith.jewel); });
  }
  smith.svg.Group({{0, -6}}, [&] {
    smith.FacetedStar(kTips[rank], 57, kWaist[rank], smith.metal);
    smith.Bead({}, 7 + 2 * rank, smith.jewel);
  });
}

void Shield(const Smith& smith, int rank) {
  constexpr std::string_view kOutlines[kTrophyRanks] = {
      "M-42-48H42V-4C42 24 20 40 0 50C-20 40-42 24-42-4Z",
      "M0-58Q20-44 44-46C46 4 30 34 0 52C-30 34-46 4-44-46Q-20-44 0-58Z",
      "M-30-52H30Q32-38 46-36V8Q44 36 0 52Q-44 36-46 8V-36Q-32-38-30-52Z",
      "M0-62Q14-44 34-54L48-38C30-16 52 6 38 28Q28 42 0 54Q-28 42-38 28C-52 6-30-16-48-38L-34-54"
      "Q-14-44 0-62Z"};
  const std::string_view charges[kTrophyRanks] = {kLozenge, kSparkle, kLily, kCrown};
  smith.Enamel(kOutlines[rank]);
  // Charges are small outlines; at 2.1 the crown grows from 24 to about 50 units wide.
  smith.Emboss(charges[rank], {{0, -3}, 2.1});
}

void Monument(const Smith& smith, int rank) {
  struct Shape {
    std::string_view shaft;
    // Lies inside the shaft and is darkened over the casting: the side turned from the light, or
    // the grooves of a column.
    std::string_view shaded_face;
    double jewel_height;
  };
  static constexpr Shape kShapes[kTrophyRanks] = {
      {"M0-68L16-48L24 38H-24L-16-48Z", "M0-68L16-48L24 38H0Z", -20},
      {"M-26-36H26V-28H18V38H-18V-28H-26Z", "M-11-24h4v58h-4zM-2-24h4v58h-4zM7-24h4v58h-4z", -50},
      {"M0-56L46 38H-46Z", "M0-56L46 38H0Z", -52},
      {"M0-70L14-44L16-8L32-36L38-8L26 38H-26L-38-8L-32-36L-16-8L-14-44Z",
       "M0-70L14-44L16-8L10 38H0ZM32-36L38-8L26 38H18ZM-32-36L-16-8L-10 38H-18Z", 8}};
  const Shape& shape = kShapes[rank];
  smith.Cast(shape.shaft);
  smith.svg.Path(shape.shaded_face, Fill(smith.metal.shade, 0.7));
  // The small jewel sits on the front of the narrow first shaft. The larger one at -50 rests
  // exactly on the column's top at -36, and at -52 it covers the third shape's point.
  smith.Bead({0, shape.jewel_height}, rank == 0 ? 8 : 14, smith.jewel);
  // The third shape is 92 units wide at its foot and needs the longer bar.
  smith.Bar(rank == 2 ? 100 : 62, 35, 9);
}

void HandOfCards(const Smith& smith, int rank) {
  constexpr double kFanDegrees = 15;
  for (int card = 0; card <= rank; ++card) {
    // The fan is centred on the upright: rank 2 gives -15, 0 and 15 degrees, and rank 3 runs from
    // -22.5 to 22.5.
    const double angle = (card - rank / 2.0) * kFanDegrees;
    // Each card is moved along a circle around (0, 46) and tilted by the same angle, so the lower
    // edges stay 6 units from that pivot and the cards spread like a held hand.
    smith.svg.Group({Polar(52, angle, {0, 46}), 1, angle}, [&] {
      smith.Enamel(RoundedRect({-32, -46, 64, 92}, 7), 0.86);
      smith.Emboss(SuitOfRank(card), {.scale = 0.4});
      // The small suit goes in the upper left corner, the side that the next card leaves
      // uncovered.
      smith.Emboss(SuitOfRank(card), {{-19, -30}, 0.12});
    });
  }
  // Drawn last, to hide the place where the cards converge.
  smith.Bar(46, 34, 13);
}

void Salver(const Smith& smith, int rank) {
  const std::string rims[kTrophyRanks] = {Disc({}, 50), Rosette(12, 50, 4), Star(18, 57, 46),
                                          Rosette(8, 51, 8)};
  const std::string_view charges[kTrophyRanks] = {kCrescent, kLily, kCrown, kSparkle};
  smith.svg.Group({{0, -4}}, [&] {
    smith.Cast(rims[rank]);
    // The ring of dots at 41 runs between the enamelled disc, which ends at 36, and the rim.
    smith.svg.Around(24, [&] { smith.svg.Circle({0, -41}, 1.7, Fill(smith.metal.edge, 0.7)); });
    smith.Enamel(Disc({}, 36), 0.87);
    smith.Emboss(charges[rank], {.scale = 1.9});
  });
}

void Gem(const Smith& smith, int rank) {
  // The corners go round the stone in order, since each neighbouring pair becomes an edge with its
  // own facet.
  const std::vector<Point> cuts[kTrophyRanks] = {
      {{0, -58}, {38, -30}, {38, 16}, {0, 44}, {-38, 16}, {-38, -30}},
      {{-20, -56}, {20, -56}, {36, -40}, {36, 26}, {20, 42}, {-20, 42}, {-36, 26}, {-36, -40}},
      {{0, -66}, {26, -34}, {40, 2}, {28, 32}, {0, 44}, {-28, 32}, {-40, 2}, {-26, -34}},
      {{-32, -50}, {0, -50}, {32, -50}, {54, -20}, {0, 46}, {-54, -20}}};
  const std::vector<Point>& girdle = cuts[rank];
  // The flat top is the girdle shrunk to 0.52 and raised by 5, so (38, -30) becomes (19.76,
  // -20.6).
  const auto on_table = [](Point point) { return Point{point.x * 0.52, point.y * 0.52 - 5}; };
  smith.svg.Path(Polygon(girdle), smith.Flat(smith.jewel));
  for (size_t i = 0; i < girdle.size(); ++i) {
    const Point from = girdle[i];
    // The remainder joins the last corner to the first and closes the ring.
    const Point to = girdle[(i + 1) % girdle.size()];
    // A negative sum puts the edge's middle towards the upper left, where the light comes from. In
    // the first cut (0, -58) to (38, -30) gives -50 and is lit; the next edge gives 62 and is
    // dark.
    const bool lit = from.x + to.x + from.y + to.y < 0;
    smith.svg.Path(Polygon({from, to, on_table(to), on_table(from)}),
                   Fill(lit ? smith.jewel.light : smith.jewel.edge, i % 2 ? 0.7 : 0.3)
                       .Edged(smith.jewel.light, 1.2));
  }
  smith.svg.Path(Polygon(girdle), Stroke(smith.jewel.edge, 2));
  smith.svg.Stamp(kSparkle, {{-16, -26}, 1.3}, Fill(kWhite));
  // The metal setting comes last, because it grips the stone's lower end from the front.
  smith.Cast("M0 48Q-34 44-36 12Q-26 30-12 30L0 18L12 30Q26 30 36 12Q34 44 0 48Z");
}

void SuitSculpture(const Smith& smith, int rank) {
  smith.svg.Group({{0, -6}, 1.08}, [&] {
    smith.svg.Path(SuitOfRank(rank), smith.Flat(smith.jewel));
    // The wire follows the same outline and is wider than the jewel's own edge, which it covers.
    smith.Wire(SuitOfRank(rank), 4);
    smith.Emboss(kSparkle, {{0, -2}, 1.5});
  });
}

void Wreath(const Smith& smith, int rank) {
  constexpr int kTips[kTrophyRanks] = {4, 8, 10, 12};
  smith.svg.Group({{0, -6}}, [&] {
    smith.Bar(7, 14, 36);
    // The halves are dropped, so the ranks get 5, 6, 6 and 7 pairs.
    smith.Laurel(44, 5 + (rank + 1) / 2);
    smith.FacetedStar(kTips[rank], 28, 11 + 4 * rank, smith.jewel);
  });
  // The wreath's lowest point is at 44 - 6 = 38, so this bead hides the meeting of the two
  // branches.
  smith.Bead({0, 39}, 7, smith.jewel);
}

// A lucky charm in cast metal, over a part in the jewel's colour.
struct Charm {
  // Painted under the casting, so it shows only where the metal leaves it uncovered.
  std::string_view inlay;
  std::string_view casting;
  Point bead;
};

void DrawCharm(const Smith& smith, const Charm& charm) {
  if (!charm.inlay.empty()) smith.svg.Path(charm.inlay, smith.Flat(smith.jewel));
  smith.Cast(charm.casting);
  smith.Bead(charm.bead, 7, smith.jewel);
}

void Talisman(const Smith& smith, int rank) {
  // In the key, the circle runs against the direction of the outer outline, which makes it a hole
  // under SVG's nonzero fill rule. The inlay behind shows through it as a ring around the bead.
  static constexpr Charm kHorseshoeMoonKeyAndLily[kTrophyRanks] = {
      {"M0-34L6-14L22-8L6-2L0 18L-6-2L-22-8L-6-14Z",
       "M-42-54H-18V-44C-38-10-26 24 0 24S38-10 18-44V-54H42V-44H38C62 0 42 46 0 46S-62 0-38-44"
       "H-42Z",
       {0, 35}},
      {"M22-52Q25-33 42-30Q25-27 22-8Q19-27 2-30Q19-33 22-52Z",
       "M-4-56A51 51 0 1 0 49 8A41 41 0 0 1-4-56Z",
       {-22, 20}},
      {"M-18-50H18V-14H-18Z",
       "M-7-6C-36 0-46-36-20-44C-20-74 20-74 20-44C46-36 36 0 7-6V10H28V19H19V25H28V34H7V46H-7Z"
       "M0-46A14 14 0 0 0 0-18A14 14 0 0 0 0-46Z",
       {0, -32}},
      {"M0-40L30 10L0 44L-30 10Z",
       "M0-68C26-40 16-18 8 8C16-36 58-30 50 0C46 14 32 14 28 8C38-6 18-10 16 12H22V22H12Q16 34 28"
       " 32Q20 46 7 36L0 50L-7 36Q-20 46-28 32Q-16 34-12 22H-22V12H-16C-18-10-38-6-28 8C-32 14-46"
       " 14-50 0C-58-30-16-36-8 8C-16-18-26-40 0-68Z",
       {0, 17}}};
  DrawCharm(smith, kHorseshoeMoonKeyAndLily[rank]);
}

void Regalia(const Smith& smith, int rank) {
  // The tower is cast in two pieces with a gap from -30 to -20; its inlay reaches from -34 to -16
  // and fills that gap with colour.
  static constexpr Charm kTowerTorchLyreAndCrown[kTrophyRanks] = {
      {"M-24-34H24V-16H-24Z",
       "M-32-58H-18V-47H-7V-58H7V-47H18V-58H32V-30H-32ZM-22-20H22Q20 14 32 30V44H-32V30Q-20 14-22"
       "-20Z",
       {0, 8}},
      {"M2-68C6-46 30-42 26-18Q24-4 12 0H-14C-34-12-28-32-18-44Q-16-32-10-30C-14-48-8-58 2-68Z",
       "M-36-8H36V2Q30 16 14 20L8 46H-8L-14 20Q-30 16-36 2Z",
       {0, 6}},
      {"M-15-42h4v70h-4zM-2-42h4v70h-4zM11-42h4v70h-4z",
       "M-46-52C-32-68-16-56-21-44H21C16-56 32-68 46-52C22-48 50-18 46 8Q40 46 0 46T-46 8C-50-18"
       "-22-48-46-52ZM-22-36C-30-10-40 22 0 24C40 22 30-10 22-36Z",
       {0, 35}},
      {"M-40 14C-58-58 58-58 40 14Z",
       "M-38 26L-56-30L-28-4L-24-40L-10-10L-5-48H-13V-57H-5V-66H5V-57H13V-48H5L10-10L24-40L28-4"
       "L56-30L38 26ZM-42 28H42V44H-42Z",
       {0, 11}}};
  DrawCharm(smith, kTowerTorchLyreAndCrown[rank]);
}

}  // namespace

std::span<const TrophyFigure> TrophyFigures() {
  // Static, because the returned span only refers to the array and must outlive the call.
  static constexpr TrophyFigure kFigures[] = {Cup,           RisingStar,  Shield, Talisman, Bowl,
                                              Monument,      HandOfCards, Salver, Gem,      Wreath,
                                              SuitSculpture, Regalia,     Urn};
  return kFigures;
}

}  // namespace patience::art
