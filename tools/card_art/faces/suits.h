#pragma once

#include <string_view>

#include "drawing/svg.h"

namespace patience::art {

enum class Suit { Spade, Heart, Club, Diamond };
enum class Cut { Classic, Plump, Gothic, Angular };
enum class Finish {
  Flat,
  Gloss,
  Split,
  Inline,
  Stitched,
  Engraved,
  Gilt,
  Filigree,
  Jewel,
  Starred
};

inline constexpr Suit kSuits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};

constexpr bool IsRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }

// How a grade draws its suit symbols: their outline, their surface and their two colours.
struct SuitStyle {
  Cut cut = Cut::Classic;
  Finish finish = Finish::Flat;
  Colour black = 0x14171F;
  Colour red = kSuitRed;
};

// The symbol's outline, 100 units tall and centred on the origin.
std::string_view SuitOutline(Cut cut, Suit suit);

// The corner symbol stays solid in every finish, because it must be read at a glance.
void DrawSmallSuit(Svg& svg, const SuitStyle& style, Suit suit, Point centre, double height);
void DrawBigSuit(Svg& svg, const SuitStyle& style, Suit suit, Point centre, double height);

}  // namespace patience::art
