/*
 * Paints the land scenes by stacking layers from the horizon to the foreground. Distant layers
 * take a low nearness for their colour and near ones a higher value or the plain land colour,
 * which gives the depth. Buildings, trees and animals are outlines in their own small coordinates,
 * placed with a position and a scale. Many of them are set slightly into the ground, and a hill
 * drawn afterwards hides the foot, so swapping two calls can leave something floating.
 */
#include "backgrounds/motifs.h"

namespace patience::art::motif {
namespace {

// The walls reach 10 units below the origin, so a cottage placed at ground level sinks in a
// little. The snowy roof goes over the walls, and the lit windows and door come last.
void Cottage(Stage& stage, const Place& place) {
  Svg& svg = stage.svg;
  svg.Group(place, [&] {
    svg.Path("M-34 10V-34L0-62L14-50V-66H24V-42L34-34V10Z", Fill(stage.mood.land));
    svg.Path("M-40-30L0-64L40-30", Stroke(stage.mood.haze.Lighter(0.7), 8));
    svg.Path("M-22-26H-8V-10H-22ZM8-26H22V-10H8ZM-4-46H4V-37H-4Z", Fill(stage.mood.light));
  });
}

// The crown is drawn after the trunk and covers the branch ends, which stop between 104 and 112
// units up.
void Acacia(Stage& stage, const Place& place) {
  stage.svg.Group(place, [&] {
    stage.svg.Path("M0 10Q4-50-46-104M1-30Q8-70 52-108M4-52L-2-112", Stroke(stage.mood.land, 7));
    stage.svg.Path(
        "M-120-100Q-110-124-70-122Q-50-148 0-142Q50-152 76-126Q116-126 126-104Q0-92-120-100Z",
        Fill(stage.mood.land));
  });
}

}  // namespace

void Alps(Stage& stage) {
  stage.Sky(760);
  stage.Cloud({{190, 330}, 1.3}, 0.3);
  stage.Cloud({{640, 240}, 1}, 0.22);
  // Nearness climbs from 0.32 through 0.58 to 0.82 for the first three layers of land. The high
  // range goes first so that the lower one leaves its peaks in view.
  stage.Range(800, 380, 0.32, true);
  stage.Range(800, 170, 0.58, false);
  stage.Pines(795, 44, stage.Depth(0.82));
  stage.Water(812, 420);
  stage.Pines(1040, 130, stage.mood.land);
}

void Dunes(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(640);
  stage.Sun({540, 540}, 58);
  // Ordered from far to near. Nearness runs from 0.22 to 0.70 and the scale from 1.12 to 1.60. The
  // shaded side adds 0.22 and so reaches 0.92; a sixth crest would take it past 1.
  const Point crests[] = {{170, 590}, {660, 630}, {330, 710}, {700, 830}, {150, 880}};
  double nearness = 0.1;
  for (Point crest : crests) {
    nearness += 0.12;
    const Place place{crest, 0.9 + nearness};
    svg.Stamp("M-700 170C-300 160-140 40 0 0C150 30 300 150 700 170V520H-700Z", place,
              Fill(stage.Depth(nearness)));
    // Follows the same left slope as the dune but turns back down along the ridge, so only that
    // side is shaded.
    svg.Stamp("M-700 170C-300 160-140 40 0 0C50 60-130 90-60 170C-20 220-100 300-300 520H-700Z",
              place, Fill(stage.Depth(nearness + 0.22)));
  }
}

void Forest(Stage& stage) {
  stage.Sky(620);
  stage.Sun({290, 430}, 44);
  stage.Hill(560, 70, 240, stage.Misty(0.2));
  for (int row = 0; row < 4; ++row) {
    const double level = 660 + row * 125;
    stage.Pines(level, 90 + row * 52, stage.Depth(0.32 + row * 0.22));
    // The mist veils the feet of its own row, and the next row is drawn over it. It thins out
    // towards the front, 0.4, 0.28, 0.16, 0.04, and a fifth row would make the opacity negative.
    stage.svg.Rect(
        {0, level - 30, kTable.width, 160},
        Fill(stage.svg.Linear({{0, stage.mood.haze, 0}, {1, stage.mood.haze, 0.4 - row * 0.12}})));
  }
}

void Windmill(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(700);
  for (const Place& place : {Place{{200, 520}, 1.5}, {{620, 380}, 1.2}, {{130, 250}, 0.9}})
    stage.Cloud(place, 0.45);
  stage.Hill(690, 50, 260, stage.Depth(0.45));
  // The mill's walls end at 640 + 170 = 810, and the hills that follow cover the bottom. The sails
  // turn about the group's origin, tilted by 24 degrees.
  svg.Group({{560, 640}}, [&] {
    svg.Path("M-42 170L-24 0H24L42 170Z", Fill(0xE4D8BC));
    svg.Path("M-30 6Q0-56 30 6ZM-9 60V44Q0 32 9 44V60Z", Fill(0x8A4430));
    svg.Group({{}, 1, 24}, [&] {
      svg.Around(4, [&] {
        svg.Path("M0 0V-124H26V-30H0M0-100H26M0-76H26M0-52H26",
                 Fill(kPaper, 0.85).Edged(0x5A3A26, 3));
      });
    });
  });
  stage.Hill(770, 36, 300, stage.Depth(0.68));
  stage.Hill(860, 60, 330, stage.Depth(0.85));
  stage.Hill(960, 40, 300, stage.mood.land);
  for (Colour flower : {0xF8E070, 0xF07060, 0xFFFFFF})
    stage.Specks({0, 890, 800, 176}, 40, 4, Fill(flower, 0.7));
}

void Canyon(Stage& stage) {
  constexpr std::string_view kButte =
      "M-190 0L-104-70L-96-180L-80-196H-20L-12-170H8L14-204H58L68-120H80L84-176H96L104-66L200 0Z";
  Svg& svg = stage.svg;
  stage.Sky(740);
  stage.Cloud({{560, 400}, 1.6}, 0.25);
  stage.Birds({420, 500});
  for (const Place& butte : {Place{{420, 780}, 0.45}, {{660, 800}, 0.9}, {{150, 850}, 1.45}}) {
    const Colour rock = stage.Depth(0.2 + butte.scale * 0.3);
    // Fills the plain in front of each butte in the same rock colour. It starts 1 unit above the
    // butte's foot so that no seam shows, and the next butte's plain covers its lower part.
    svg.Rect({0, butte.at.y - 1, kTable.width, 300}, Fill(rock));
    svg.Stamp(kButte, butte, Fill(rock));
    svg.Stamp("M30-204H58L68-120H80L84-176H96L104-66L200 0H70L36-70ZM-60-196H-46L-50-76Z", butte,
              Fill(stage.mood.land, 0.3));
  }
  stage.Hill(960, 34, 220, stage.mood.land);
  // The cacti have the colour of the hill they are rooted in, so their feet merge with it.
  for (const Place& cactus : {Place{{620, 990}, 1.2}, {{500, 980}, 0.6}}) {
    svg.Stamp("M0 0V-150M0-56Q-38-54-38-84V-108M0-76Q36-74 36-100V-126", cactus,
              Stroke(stage.mood.land, 20));
  }
}

void Pyramids(Stage& stage) {
  stage.Sky(780);
  stage.Stars(110, 600);
  stage.Moon({590, 430}, 46);
  for (const Place& place : {Place{{610, 820}, 1.5}, {{330, 840}, 2.6}, {{110, 850}, 1}}) {
    stage.svg.Stamp("M-100 0L0-100L100 0Z", place,
                    Fill(stage.Depth(0.2).Mix(stage.mood.light, 0.2)));
    // Darkens the left face over the full triangle, leaving the lighter colour from the foot of
    // the edge at -24 to the right. The hill after the loop covers the bases.
    stage.svg.Stamp("M-100 0L0-100L-24 0Z", place, Fill(stage.Depth(0.62)));
  }
  stage.Hill(815, 22, 260, stage.Depth(0.5));
  stage.Hill(930, 50, 340, stage.Depth(0.85));
  stage.Palm({{640, 980}, 0.8}, stage.mood.land);
}

void Village(Stage& stage) {
  const Colour snow = stage.mood.haze.Lighter(0.18);
  stage.Sky(760);
  stage.Range(780, 230, 0.25, false);
  stage.Pines(790, 90, stage.Depth(0.65));
  stage.Hill(810, 24, 260, snow.Darker(0.15));
  for (const Place& place :
       {Place{{330, 845}, 0.8}, {{470, 850}, 1}, {{190, 885}, 1.3}, {{620, 890}, 1.4}}) {
    Cottage(stage, place);
  }
  // The front drift comes after the cottages and buries their feet. It fades from snow into a
  // darker tone, so it takes a gradient instead of a colour.
  stage.Hill(900, 22, 300, stage.svg.Linear({{0, snow}, {1, stage.Depth(0.4)}}));
  stage.Specks(kTable, 170, 3.4, Fill(kWhite, 0.55));
}

void Savanna(Stage& stage) {
  stage.Sky(820);
  stage.Sun({400, 760}, 120);
  stage.Birds({560, 520});
  stage.Hill(830, 30, 280, stage.Depth(0.5));
  stage.Hill(900, 14, 200, stage.mood.land);
  // Trees and giraffes stand at 900 and 908, on the hill at 900, and share its colour, so they
  // join into one silhouette.
  Acacia(stage, {{220, 900}, 1.5});
  Acacia(stage, {{700, 900}, 0.6});
  for (const Place& giraffe : {Place{{500, 908}, 1.15}, {{585, 908}, 0.75}}) {
    stage.svg.Stamp(
        "M-22 0L-24-56L-46-118L-60-114L-62-120L-48-130V-138L-40-128L-8-76L24-62L28 "
        "0H23L16-40H-14L-17 0Z",
        giraffe, Fill(stage.mood.land));
  }
}

void Lavender(Stage& stage) {
  constexpr Point kVanishing{430, 700};
  Svg& svg = stage.svg;
  stage.Sky(kVanishing.y);
  stage.Sun({kVanishing.x, 640}, 40);
  stage.Hill(665, 34, 200, stage.Depth(0.45));
  svg.Rect({0, kVanishing.y, kTable.width, 366}, Fill(stage.mood.land.Darker(0.45)));
  const Ink bloom = svg.Linear({{0, stage.Depth(0.55)}, {0.4, stage.mood.land}});
  // Nineteen rows spread from the horizon. They are 38 wide and 44 apart at the top, 200 wide and
  // 270 apart at the foot, and the dark ground shows between them. Row 1 runs from x = 474 to 700.
  // The outer rows end far outside the picture but are needed for their upper parts.
  for (int row = -9; row <= 9; ++row) {
    const double top = kVanishing.x + row * 44;
    const double foot = kVanishing.x + row * 270;
    svg.Path(Polygon({{top - 19, kVanishing.y},
                      {top + 19, kVanishing.y},
                      {foot + 100, 1070},
                      {foot - 100, 1070}}),
             Fill(bloom));
  }
  stage.Specks({0, 800, 800, 266}, 260, 3, Fill(stage.mood.land.Lighter(0.4), 0.45));
  for (const Place& cypress : {Place{{150, 706}, 12}, {{190, 706}, 8.5}, {{660, 706}, 9}}) {
    svg.Stamp("M-.8 0C-2-3-1-7 0-10C1-7 2-3 .8 0Z", cypress, Fill(stage.mood.land.Darker(0.55)));
  }
}

void Castle(Stage& stage) {
  Svg& svg = stage.svg;
  const Colour stone = stage.Depth(0.85);
  stage.Sky(820);
  stage.Stars(80, 520);
  stage.Sun({470, 600}, 110);
  stage.Range(1000, 300, 0.35, false);
  svg.Group({{400, 830}}, [&] {
    svg.Rect({-110, -70, 220, 90}, Fill(stone));
    for (const Place& tower : {Place{{-110, 10}, 0.8},
                               {{-52, 0}, 1.1},
                               {{0, -20}, 1.4},
                               {{62, 0}, 0.95},
                               {{114, 10}, 0.7}}) {
      svg.Stamp(
          "M-17 20V-110L-23-118V-130H-26L-1-186V-206L20-200L1-194V-186L26-130H23V-118L17-110V20Z",
          tower, Fill(stone));
      svg.Stamp("M-4-90V-102Q0-109 4-102V-90Z", tower, Fill(kPaleGold));
    }
    // The rock goes over the towers. Its flat top at 0 spans -140 to 140, and every tower ends
    // below that line: the middle one at -20 + 20 * 1.4 = 8.
    svg.Path("M-420 240Q-220 160-140 0H140Q230 170 420 240Z", Fill(stone));
  });
  stage.Pines(1010, 110, stage.mood.land);
}

void Pagoda(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(700);
  stage.Sun({250, 500}, 70);
  stage.Hill(610, 190, 110, stage.Misty(0.3));
  stage.Hill(760, 150, 140, stage.Misty(0.55));
  stage.Birds({360, 440});
  // Storeys shrink by 0.12 and move closer together as they rise: their origins are at 920, 864,
  // 812, 764 and 720. The ground drawn last hides the lowest foot.
  for (int floor = 0; floor < 5; ++floor) {
    svg.Stamp("M-44 10V-30H-60Q-82-34-92-52Q-50-44-30-66H30Q50-44 92-52Q82-34 60-30H44V10Z",
              {{570, 920 - floor * (58.0 - floor * 2)}, 1 - floor * 0.12}, Fill(stage.mood.land));
  }
  svg.Path("M570 700V636M563 670H577M565 658H575", Stroke(stage.mood.land, 4));
  svg.Path(Grounded("M-10 1010Q240 1000 420 930Q600 880 810 950"), Fill(stage.mood.land));
}

void Volcano(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(860);
  // Twenty puffs rise from the crater. The drift grows with the square of the height, to about 194
  // at the top, and the radius from 34 to about 118.
  for (double rise = 0; rise < 420; rise += 22) {
    const Point puff{400 + rise * rise / 900 + stage.dice.Between(-30, 30), 600 - rise};
    svg.Circle(puff, 34 + rise / 5, Fill(stage.mood.haze.Lighter(0.2), 0.11));
  }
  DrawGlow(svg, {400, 620}, 240, stage.mood.light, 0.7);
  stage.Specks({330, 480, 140, 140}, 30, 3.5, Fill(stage.mood.light));
  svg.Path(Grounded("M-10 930Q250 830 345 620L380 632L420 624L455 618Q560 840 810 920"),
           Fill(stage.Depth(0.8)));
  // The first four points repeat the crater rim of the cone above, so the two outlines must change
  // together.
  svg.Path(
      "M345 620L380 632L420 624L455 618L470 660L446 646Q450 730 500 810Q430 750 420 660"
      "Q380 760 400 880Q360 780 388 664Q350 690 320 760Q336 690 356 646L334 646Z",
      Fill(svg.Linear({{0, stage.mood.light}, {1, 0xC82818}})));
  stage.Hill(960, 36, 180, stage.mood.land);
}

}  // namespace patience::art::motif
