/*
 * Paints each trophy figure in each rank on a canvas of one fixed size, lowest rank first. A row
 * of kRanks gives the metals, stem, backdrop and figure scale, while the jewel follows from the
 * picture's position in the list. Each picture is layered back to front through one Smith:
 * backdrop, stand, then figure. The rank number also sets widths and star counts directly, so the
 * rows must stay in rising order.
 */
#include "trophies.h"

#include <fmt/core.h>

#include "drawing/shapes.h"
#include "figures.h"

namespace patience::art {
namespace {

constexpr double kWidth = 160;
constexpr double kHeight = 192;
constexpr Point kFigureCentre{kWidth / 2, 76};

void NoBackdrop(const Smith&) {}

void Streamers(const Smith& smith) {
  smith.svg.Mirrored([&] {
    smith.svg.Path("M2 42C20 36 30 50 52 46L46 57L56 66C30 70 20 52 2 52Z",
                   smith.Flat(smith.jewel));
  });
}

void Laurels(const Smith& smith) {
  smith.svg.Group({{0, 8}}, [&] { smith.Laurel(62, 6); });
}

void Wings(const Smith& smith) {
  constexpr std::string_view kFeather = "M0 0C-12-16-12-44 4-66C12-44 12-16 0 0Z";
  constexpr Place kFeathers[] = {{{10, 54}, 0.62, 100},
                                 {{14, 50}, 0.8, 80},
                                 {{20, 46}, 0.92, 60},
                                 {{28, 38}, 1.06, 38},
                                 {{38, 26}, 1.2, 21}};
  Svg& svg = smith.svg;
  svg.Path(Star(16, 75, 40), Fill(svg.Radial({{0.5, kGold}, {1, kGold, 0.2}})));
  svg.Mirrored([&] {
    // Painted in list order, so each larger, higher feather overlaps the one before it.
    for (const Place& place : kFeathers) svg.Stamp(kFeather, place, smith.Flat(kSilver));
  });
}

struct Rank {
  Material metal;
  Material plinth;
  std::string_view stem;
  void (*backdrop)(const Smith&);
  double figure_scale;
};

constexpr Rank kRanks[kTrophyRanks] = {
    {kBronze, kWalnut, "M-7 36H7Q4 72 24 80V86H-24V80Q-4 72-7 36Z", NoBackdrop, 0.94},
    {kSilver, kOnyx, "M-8 36H8L5 66Q8 76 27 79V86H-27V79Q-8 76-5 66Z", Streamers, 1},
    {kFineGold, kOnyx, "M-8 36H8Q3 54 11 62Q4 72 30 79V86H-30V79Q-4 72-11 62Q-3 54-8 36Z", Laurels,
     1},
    {kFineGold, kMarble, "M-9 36H9Q4 52 14 62L8 70Q30 70 34 86H-34Q-30 70-8 70L-14 62Q-4 52-9 36Z",
     Wings, 1}};

// Five, so that a figure meets another jewel in every rank.
constexpr Material kJewels[] = {kEmerald, kSapphire, kRuby, kTurquoise, kAmethyst};

void DrawStand(const Smith& smith, int rank) {
  Svg& svg = smith.svg;
  const double width = 70 + 8 * rank;
  svg.Path(kRanks[rank].stem, smith.Turned(smith.metal));
  smith.Bar(24, 45, 7);
  if (rank > 1) smith.Bead({0, 62}, 4.5, smith.jewel);
  svg.Rect({-width / 2, 85, width, 25}, smith.Flat(kRanks[rank].plinth), 4);
  smith.Bar(width + 10, 107, 7);

  const double plate = 28 + 10 * rank;
  svg.Rect({-plate / 2, 90, plate, 13}, smith.Flat(smith.metal).Edged(smith.metal.edge, 1), 2);
  for (int i = 0; i <= rank; ++i) {
    // Dividing by 2.0 keeps the row centred for even counts: rank 1 puts its two stars at -5.5 and
    // 5.5, where integer division would give 0 and 11.
    svg.Path(Star(5, 4.6, 2, {11 * (i - rank / 2.0), 97}), Fill(smith.metal.edge));
  }
}

Svg Trophy(TrophyFigure figure, int rank, const Material& jewel) {
  constexpr double kStemTop = 45;
  Svg svg(kWidth, kHeight);
  const Smith smith(svg, kRanks[rank].metal, jewel);
  const double scale = kRanks[rank].figure_scale;
  svg.Group({kFigureCentre}, [&] {
    kRanks[rank].backdrop(smith);
    DrawStand(smith, rank);
    // Shifting by 45 * (1 - scale) keeps the top of the stem in place: at 0.94, y = 45 lands on
    // 2.7 + 42.3 = 45, so a smaller figure still meets its stand.
    svg.Group({{0, kStemTop * (1 - scale)}, scale}, [&] { figure(smith, rank); });
  });
  return svg;
}

}  // namespace

std::vector<Picture> TrophyPictures() {
  std::vector<Picture> pictures;
  for (int rank = 0; rank < kTrophyRanks; ++rank) {
    for (TrophyFigure figure : TrophyFigures()) {
      // Taken before the push, this one count sets both the file number and the jewel, so
      // reordering ranks or figures renames pictures and recolours them.
      const size_t index = pictures.size();
      pictures.push_back({fmt::format("leveltrophyicons/level_trophy_b{}", index + 1),
                          Trophy(figure, rank, kJewels[index % std::size(kJewels)])});
    }
  }
  return pictures;
}

}  // namespace patience::art
