/*
 * Paints the scenes that are mostly sky or sea. A painter usually starts with the sky, adds what
 * hangs in it, then the land or water, and finishes with whatever stands in front. Later shapes
 * hide earlier ones, and several scenes rely on this to cut off a sun, a row of towers or the foot
 * of a building cleanly. Towers is shared by the two city scenes; the other painters depend only
 * on the stage they are given.
 */
#include <cmath>

#include "backgrounds/motifs.h"

namespace patience::art::motif {
namespace {

void Towers(Stage& stage, double level, double tallest, double nearness) {
  std::string windows;
  for (double x = -10; x < kTable.width;) {
    const Point size = stage.dice.In({44, tallest * 0.3, 40, tallest * 0.7});
    const Area tower{x, level - size.y, size.x, size.y};
    const Paint wall = Fill(stage.Depth(nearness));
    stage.svg.Rect(tower, wall);
    if (size.y > tallest * 0.75) {
      stage.svg.Stamp("M-15 1V-18H-7L0-64L7-18H15V1Z", {{tower.Centre().x, tower.y}}, wall);
    }
    for (double y = tower.y + 12; y < level - 12; y += 17) {
      for (double left = x + 8; left < x + size.x - 11; left += 12) {
        if (stage.dice.Between(0, 1) > 0.3) continue;
        // All lit windows of the row are gathered into one path and filled once at the end, so
        // they lie over every wall and share one opacity.
        windows += Polygon({{left, y}, {left + 5, y}, {left + 5, y + 8}, {left, y + 8}});
      }
    }
    x += size.x + 3;
  }
  stage.svg.Path(windows, Fill(stage.mood.light, nearness * 0.8));
}

}  // namespace

void Sunset(Stage& stage) {
  stage.Sky(700);
  stage.Sun({330, 670}, 74);
  stage.Cloud({{600, 560}, 1.4}, 0.3);
  stage.Cloud({{150, 470}, 1}, 0.22);
  // The water comes after the sun and covers the part of the disc below 700. Its second argument
  // repeats the sun's x, as it does in Icebergs.
  stage.Water(700, 330);
  stage.svg.Group({{570, 810}, 4},
                  [&] { DrawSailboat(stage.svg, stage.mood.land, stage.Depth(0.8)); });
  stage.Birds({440, 480});
}

void Island(Stage& stage) {
  stage.Sky(740);
  stage.Cloud({{580, 700}, 1.9}, 0.55);
  stage.Cloud({{170, 400}, 1.1}, 0.35);
  stage.Water(740, 600);
  // The pale shallows go under the sand. The sand rises to 850 near x = 280, so both palms, rooted
  // at 875 and 880, stand on it.
  stage.svg.Ellipse({290, 905}, 330, 48, Fill(stage.mood.haze, 0.55));
  stage.svg.Path("M30 900Q270 800 550 900Q290 940 30 900Z", Fill(0xDCC088));
  stage.Palm({{290, 875}, 1.3}, stage.mood.land);
  stage.Palm({{230, 880}, 0.95, -28}, stage.mood.land.Lighter(0.06));
}

void Beacon(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(800);
  stage.Stars(90, 620);
  stage.Water(800, 230);
  svg.Group({{560, 800}, 6.5}, [&] { DrawLighthouse(svg, 0xD4D8E0, 0xA83434, stage.mood.light); });
  // The rock is drawn over the lighthouse. Its top at 795 lies 5 units above the tower's base line
  // at 800 and hides the join.
  svg.Path(Grounded("M-10 1070H250L340 960L400 930L440 840L490 795H650L720 830L810 820"),
           Fill(stage.mood.land));
  svg.Path("M340 960L400 930L440 840L490 795H540L470 870L450 950Z", Fill(stage.Depth(0.8)));
}

void Skyline(Stage& stage) {
  stage.Sky(840);
  stage.Stars(50, 420);
  stage.Moon({190, 400}, 34);
  // The far row may reach 360 and the near one only 230, so the far towers still show above the
  // near ones.
  Towers(stage, 880, 360, 0.4);
  Towers(stage, 880, 230, 0.9);
  stage.Water(880, 420);
}

void NightSky(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(1000);
  // Nine glows along a heading of 38 degrees make the bright band. The specks below are spread
  // along the x axis of a group turned by 38 - 90 = -52 degrees, so they follow the same line;
  // change both angles together.
  for (double along = -500; along <= 500; along += 125) {
    DrawGlow(svg, Polar(along, 38, {400, 500}), 190, stage.mood.haze.Lighter(0.35), 0.2);
  }
  svg.Group({{400, 500}, 1, -52}, [&] {
    stage.Specks({-600, -60, 1200, 120}, 220, 1.3, Fill(kWhite, 0.55));
  });
  stage.Stars(170, 900);
  stage.Moon({590, 640}, 54);
  stage.Hill(930, 50, 280, stage.Depth(0.7));
  stage.Hill(990, 40, 320, stage.mood.land);
}

void Aurora(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(900);
  stage.Stars(110, 760);
  for (int curtain = 0; curtain < 2; ++curtain) {
    const Colour glow = stage.mood.light.Mix(0x58A0F8, curtain * 0.6);
    // Each ray fades in from the top, is brightest at 0.86 of its height and fades out again just
    // above the hem.
    const Ink ray = svg.Linear({{0, 0x9858E0, 0}, {0.86, glow, 0.42}, {1, glow, 0}});
    for (double x = 0; x < kTable.width; x += 8) {
      // Strips 8 wide set edge to edge form a curtain. The hem rises by 0.16 for each unit to the
      // right and waves by 60; the second curtain hangs 210 higher.
      const double hem = 680 - curtain * 210 - x * 0.16 + 60 * Sine(x * 0.62 + curtain * 130);
      const double height = 260 + 40 * Sine(x * 2.3) + stage.dice.Between(0, 36);
      svg.Rect({x, hem - height, 8, height}, Fill(ray));
    }
  }
  stage.Range(940, 190, 0.6, true);
  stage.Pines(945, 56, stage.mood.land);
}

void Balloons(Stage& stage) {
  stage.Sky(1000);
  const struct {
    Place place;
    Colour cloth;
  } fleet[] = {
      {{{420, 470}, 1.6}, 0x50B890}, {{{190, 590}, 3}, 0xF0B038}, {{{570, 700}, 5.4}, 0xE05848}};
  for (const auto& balloon : fleet) {
    stage.svg.Group(balloon.place, [&] { DrawBalloon(stage.svg, balloon.cloth, 0xF8ECD4); });
  }
  for (double y : {900, 980, 1070}) {
    // Each row gets four clouds wherever it starts: from 60 they fall at 60, 330, 600 and 870.
    // Coming after the balloons, they can drift in front of them.
    for (double x = stage.dice.Between(-60, 60); x < 900; x += 270) {
      stage.Cloud({{x, y + stage.dice.Between(0, 40)}, stage.dice.Between(1.6, 2.3)}, 0.36);
    }
  }
}

void Space(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(kTable.height);
  DrawGlow(svg, {200, 420}, 300, 0xC848B0, 0.3);
  stage.Stars(220, kTable.height);
  svg.Group({{500, 700}, 11}, [&] {
    DrawRingedPlanet(svg, stage.mood.light, stage.mood.light.Mix(stage.mood.haze, 0.3));
  });
  svg.Circle({190, 540}, 26, Fill(svg.Linear({{0, 0x88D0E8}, {1, stage.mood.haze}})));
  // A circle far below the picture, of which only the cap shows: its top is at 1560 - 640 = 920.
  svg.Circle({200, 1560}, 640, Fill(stage.mood.land).Edged(0x6888E0, 3));
}

void Lanterns(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(900);
  stage.Hill(860, 60, 200, stage.Depth(0.7));
  stage.Water(900, 400);
  const Ink paper = svg.Linear({{0, stage.mood.light.Mix(0xD03818, 0.7)}, {1, stage.mood.light}});
  // The scale grows by 5.5 percent a step, giving 33 lanterns from far to near. The area always
  // ends at y = 820 while its top sinks with the scale, from 184 for the smallest to about 566 for
  // the largest. Opacity stays below 1 up to a scale of 1.8.
  for (double scale = 0.3; scale < 1.7; scale *= 1.055) {
    const Place place{stage.dice.In({40, 100 + scale * 280, 720, 720 - scale * 280}), scale,
                      stage.dice.Between(-9, 9)};
    DrawGlow(svg, place.at, 46 * scale, stage.mood.light, 0.3);
    svg.Stamp("M-10 18L-15-12Q0-26 15-12L10 18Q0 22-10 18Z", place, Fill(paper, 0.4 + scale / 3));
  }
}

void Icebergs(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(660);
  stage.Sun({600, 560}, 30);
  stage.Water(660, 600);
  const Ink submerged = svg.Linear({{0, stage.mood.haze, 0.6}, {1, stage.mood.haze, 0.05}});
  // All three outlines share a waterline at y = 0, so one place fits the part below the water, the
  // ice and its shaded faces. The bergs run from far to near.
  for (const Place& berg : {Place{{130, 674}, 0.5}, {{700, 700}, 0.65}, {{340, 770}, 2}}) {
    svg.Stamp("M-100 0L-112 30L-60 90L-10 130L50 96L106 36L100 0Z", berg, Fill(submerged));
    svg.Stamp("M-100 0L-78-44L-52-52L-24-112L12-88L30-50L62-66L100 0Z", berg,
              Fill(stage.mood.light.Mix(stage.mood.haze, 0.25)));
    svg.Stamp("M-100 0L-78-44L-66-14L-52-52L-24-112L-14-50L-34 0ZM30-50L62-66L52 0H16Z", berg,
              Fill(stage.mood.sky, 0.35));
  }
}

void Bridge(Stage& stage) {
  constexpr Colour kGirder = 0x9C3428;
  constexpr double kHalfSpan = 210;
  Svg& svg = stage.svg;
  stage.Sky(800);
  stage.Cloud({{430, 430}, 1.6}, 0.3);
  stage.Hill(760, 60, 260, stage.Depth(0.4));
  stage.Water(830, 400);
  svg.Group({{400, 780}}, [&] {
    svg.Mirrored([&] {
      std::vector<Point> cable;
      for (double x = 0; x <= 2 * kHalfSpan; x += 21) {
        // The climb is 0 at midspan, 1 at the tower and 0 again at 420. Squaring it makes the
        // cable sag: its height is 30 at x = 0, 85 at 105 and 250 at 210. Steps of 21 land exactly
        // on the tower.
        const double climb = 1 - std::abs(x - kHalfSpan) / kHalfSpan;
        cable.push_back({x, -30 - 220 * climb * climb});
        svg.Path(Line({cable.back(), {x, 0}}), Stroke(kGirder, 1.2));
      }
      svg.Path(Line(cable), Stroke(kGirder, 4));
      // The tower legs at 199 and 221 and the pier from 184 to 236 are centred on 210 by hand, so
      // a new kHalfSpan means changing them too.
      svg.Path("M199 90V-260M221 90V-260M199-240H221M199-170H221M199-90H221M0 0H400",
               Stroke(kGirder, 9));
      svg.Rect({184, 84, 52, 18}, Fill(stage.mood.land), 3);
    });
  });
}

void Fireworks(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(960);
  const struct {
    Place place;
    Colour spark;
  } bursts[] = {{{{270, 620}, 1.7}, stage.mood.light},
                {{{570, 460}, 1.25}, 0xF868A0},
                {{{590, 750}, 0.8}, 0x68D8F0},
                {{{210, 330}, 0.7}, 0x90E890}};
  for (const auto& burst : bursts) {
    svg.Group(burst.place, [&] {
      DrawGlow(svg, {}, 120, burst.spark, 0.25);
      svg.Around(22, [&] {
        svg.Path("M0-30L-1.6-84H1.6ZM2-12L7-54L9-53Z", Fill(burst.spark, 0.7));
        svg.Path(Disc({0, -93}, 2.2) + Disc({10, -68}, 1.5), Fill(burst.spark.Lighter(0.5)));
      });
    });
  }
  // The low skyline comes after the bursts and the water last, so sparks pass behind the roofs.
  Towers(stage, 970, 90, 0.9);
  stage.Water(970, 270);
}

}  // namespace patience::art::motif
