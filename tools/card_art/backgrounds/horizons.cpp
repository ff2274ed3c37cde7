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
  svg.Path(Grounded("M-10 1070H250L340 960L400 930L440 840L490 795H650L720 830L810 820"),
           Fill(stage.mood.land));
  svg.Path("M340 960L400 930L440 840L490 795H540L470 870L450 950Z", Fill(stage.Depth(0.8)));
}

void Skyline(Stage& stage) {
  stage.Sky(840);
  stage.Stars(50, 420);
  stage.Moon({190, 400}, 34);
  Towers(stage, 880, 360, 0.4);
  Towers(stage, 880, 230, 0.9);
  stage.Water(880, 420);
}

void NightSky(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(1000);
  svg.Group({{400, 500}, 1, -52}, [&] {
    svg.Ellipse(
        {}, 640, 130,
        Fill(svg.Radial({{0, stage.mood.haze.Lighter(0.3), 0.4}, {1, stage.mood.haze, 0}})));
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
    const Ink ray = svg.Linear({{0, 0x9858E0, 0}, {0.86, glow, 0.42}, {1, glow, 0}});
    for (double x = 0; x < kTable.width; x += 8) {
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
  svg.Circle({200, 1560}, 640, Fill(stage.mood.land).Edged(0x6888E0, 3));
}

void Lanterns(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Sky(900);
  stage.Hill(860, 60, 200, stage.Depth(0.7));
  stage.Water(900, 400);
  const Ink paper = svg.Linear({{0, stage.mood.light.Mix(0xD03818, 0.7)}, {1, stage.mood.light}});
  for (double scale = 0.3; scale < 1.7; scale *= 1.055) {
    const Place place{stage.dice.In({40, 100 + scale * 280, 720, 720 - scale * 280}), scale,
                      stage.dice.Between(-9, 9)};
    DrawGlow(svg, place.at, 46 * scale, stage.mood.light, 0.3);
    svg.Stamp("M-10 18L-15-12Q0-26 15-12L10 18Q0 22-10 18Z", place, Fill(paper, 0.4 + scale / 3));
  }
}

}  // namespace patience::art::motif
