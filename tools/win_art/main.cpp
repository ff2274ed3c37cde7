// Draws each win animation at its high point, as an SVG thumbnail with simplified cards.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rewards/win_animations/choreography/act.h"
#include "shell/cards/card_layout.h"

namespace patience::choreography {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuits[] = {"spade", "heart", "club", "diamond"};
constexpr Color kNight = Color::Hex(0x10142A);

// Drops alpha. Channels must lie between 0 and 1, as the two hex digits are only a minimum width;
// 0.6 becomes 153, written 99.
std::string Text(Color color) {
  const auto byte = [](float channel) { return std::lround(255 * channel); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// The shapes of a particle's picture, centred and `side` units wide.
std::string Particle(const fs::path& art, std::string_view name, float side) {
  constexpr float kNaturalSide = 48;
  const fs::path path = art / "particles" / fmt::format("{}.svg", name);
  std::stringstream file;
  // Inserting a buffer that yields no characters sets the fail bit, so an empty file throws here
  // just as a missing one does.
  if (!(file << std::ifstream(path).rdbuf())) throw std::runtime_error("no " + path.string());
  const std::string svg = file.str();
  // Keeps only what lies inside the root element. The first '>' in the file must therefore close
  // the opening svg tag, with no XML declaration or comment ahead of it.
  const size_t from = svg.find('>') + 1;
  // SVG applies the rightmost transform first: the picture is centred on the origin, then scaled.
  // For side 44, the corner at 48 moves to 24 and ends at 22.
  return fmt::format(R"svg(<g transform="scale({:.4f}) translate({} {})">{}</g>)svg",
                     side / kNaturalSide, -kNaturalSide / 2, -kNaturalSide / 2,
                     svg.substr(from, svg.rfind("</svg>") - from));
}

/// A card for each suit, a back in the act's colour, and its particle.
std::string Definitions(const fs::path& art, const Act& act) {
  const auto sheet = [](float inset, std::string_view paint) {
    const float width = card_layout::kCard.width - 2 * inset;
    const float height = card_layout::kCard.height - 2 * inset;
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="7" {}/>)", -width / 2,
                       -height / 2, width, height, paint);
  };
  // The fill is currentColor so that each use of a card can tint its paper through its own color
  // attribute.
  const std::string paper = sheet(0, R"(fill="currentColor" stroke="#3A3F52" stroke-width="3")");
  const Color light = Color::Hex(act.light);
  std::string svg =
      fmt::format(R"(<radialGradient id="sky" r="0.7"><stop stop-color="{}"/>)"
                  R"(<stop offset="1" stop-color="{}"/></radialGradient>)"
                  R"(<g id="particle">{}</g><g id="back">{}{}</g>)",
                  Text(Lerp(kNight, light, 0.6f)), Text(Lerp(kNight, light, 0.16f)),
                  Particle(art, act.particle, 1), paper,
                  sheet(7, fmt::format(R"(fill="{}")", Text(Lerp(kNight, light, 0.8f)))));
  for (size_t suit = 0; suit < std::size(kSuits); ++suit) {
    // The suit's name serves as both the element id and the particle file name. Odd entries, heart
    // and diamond, are red.
    svg += fmt::format(R"(<g id="{}">{}<g fill="{}">{}</g></g>)", kSuits[suit], paper,
                       suit % 2 ? "#C62828" : "#1E2430", Particle(art, kSuits[suit], 44));
  }
  return svg;
}

/// Places a definition as the player would see it. A picture's y points down.
std::string Use(std::string_view id, const Pose& pose, std::string_view paint) {
  // Projecting the origin and one unit along each axis yields the matrix columns. Flipping y on
  // both the picture's side and the pose's side negates right.y and up.x but leaves up.y alone. A
  // quarter turn with right (0, 1) and up (-1, 0) gives matrix(0 -1 1 0).
  const Vec2 at = pose.Project({0, 0});
  const Vec2 right = pose.Project({1, 0}) - at, up = pose.Project({0, 1}) - at;
  return fmt::format(
      R"svg(<use href="#{}" transform="matrix({:.2f} {:.2f} {:.2f} {:.2f} {:.0f} {:.0f})" {}/>)svg"
      "\n",
      id, right.x, -right.y, -up.x, up.y, at.x, -at.y, paint);
}

std::string Thumbnail(const fs::path& art, const Act& act) {
  // Sparks are written before cards, so cards cover them; within each group, later entries lie on
  // top.
  const Moment moment = Perform(act, act.highPoint);
  std::string body;
  for (const auto& [pose, color] : moment.sparks) {
    if (color.a < 1) continue;  // too faint to see at this size, and slow to draw
    body += Use("particle", pose,
                fmt::format(R"(fill="{}" fill-opacity="{:.1f}")", Text(color), color.a));
  }
  for (const auto& [cardId, pose] : moment.cards) {
    // Opacity is not written out, so a card is either left out or drawn solid.
    if (pose.opacity < 0.5f) continue;
    // Card ids start at 1 and run suit by suit in the order of kSuits. With 13 ranks, id 13 gives
    // index 0, a spade, and id 14 gives 1, a heart.
    body += Use(pose.ShowsFace() ? kSuits[(cardId - 1) / kRanks] : "back", pose,
                fmt::format(R"(color="{}")", Text(Color::Hex(0xFFFDF7) * pose.Brightness())));
  }
  // The view box puts the origin in the middle, where poses are measured from. Argument 1 is used
  // twice, so the sky and the clip share the same rounded outline.
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="240" viewBox="-360 -480 720 960">
<defs>{0}<clipPath id="edge"><rect {1}/></clipPath></defs>
<rect {1} fill="url(#sky)"/>
<g clip-path="url(#edge)">
{2}</g>
</svg>
)svg",
      Definitions(art, act), R"(x="-360" y="-480" width="720" height="960" rx="50")", body);
}

void WriteThumbnails(const fs::path& art) {
  fs::create_directories(art / "wins");
  for (size_t index = 0; index < Acts().size(); ++index) {
    const fs::path path = art / "wins" / fmt::format("{}.svg", index);
    // The flush forces buffered text out before the stream is tested; otherwise a full disk could
    // go unnoticed until the destructor, which reports nothing.
    if (!(std::ofstream(path) << Thumbnail(art, Acts()[index]) << std::flush)) {
      throw std::runtime_error("cannot write " + path.string());
    }
  }
}

}  // namespace
}  // namespace patience::choreography

// The try block covers the whole body, so a wrong argument count, an unreadable picture or a
// failed write ends with a message and exit code 1. Thumbnails finished before the failure stay on
// disk.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: patience-win-art ASSETS_DIR");
  patience::choreography::WriteThumbnails(std::filesystem::path(argv[1]) / "art");
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
