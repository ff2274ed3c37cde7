/*
 * Lists the pictures for card faces: for each grade a blank front, a preview card, ranks and suits
 * in two print sizes, and red and black courts. FacePictures numbers the grades from 1, and
 * AddGrade puts that number in each picture's name. Sprites and preview share the same box sizes
 * and print measures, so a mark sits alike in both.
 */
#include <fmt/core.h>

#include "card_shape.h"
#include "faces/grades.h"
#include "picture.h"

namespace patience::art {
namespace {

// Subtracted from a rank to get a Court: 11, 12 and 13 become 0, 1 and 2, the order of that enum.
constexpr int kJack = 11;
constexpr int kKing = 13;

// How much of its box each sprite fills, in normal or in large print.
struct Print {
  // Goes into the middle of a name: rank 1 is "rank_1" in normal print and "rank_large_1" in
  // large.
  std::string_view suffix;
  Point rank_top_left;
  double rank_height;
  Point pip_centre;
  double pip_height;
  double suit_height;
};

constexpr Print kNormal{"", {2.5, 2.5}, 22.5, {12.5, 13.7}, 21, 39};
constexpr Print kLarge{"_large", {1.5, 1.8}, 27, {12.8, 15}, 25, 44};

Svg Blank(const card_layout::Box& box) { return {box.width, box.height}; }

// Moves the origin to the box's corner without scaling, so the drawing can use the coordinates it
// would use in a sprite of its own.
void DrawOn(Svg& svg, const card_layout::Box& box, const Svg::Drawing& draw) {
  const Area area = OnCard(box);
  svg.Group({{area.x, area.y}}, draw);
}

// The grade's showpiece: one of its court cards, a different one from grade to grade.
Svg Preview(const Grade& grade, int number) {
  // Suit and rank cycle separately. Grades 1, 2 and 3 show ranks 13, 12 and 11, and grade 4
  // returns to 13 while the suit has moved on three places.
  const Suit suit = kSuits[(number - 1) % std::size(kSuits)];
  const int rank = kKing - (number - 1) % 3;
  Svg svg = Blank(card_layout::kCard);
  DrawFront(svg, grade.front);
  DrawOn(svg, card_layout::kRank, [&] {
    DrawRank(svg, grade.type, rank, kNormal.rank_top_left, kNormal.rank_height,
             IsRed(suit) ? grade.suits.red : grade.suits.black);
  });
  DrawOn(svg, card_layout::kSmallSuit,
         [&] { DrawSmallSuit(svg, grade.suits, suit, kNormal.pip_centre, kNormal.pip_height); });
  DrawCourt(svg, grade.courts, Court(rank - kJack), IsRed(suit), OnCard(card_layout::kCourt));
  return svg;
}

void AddGrade(std::vector<Picture>& pictures, const Grade& grade, int number) {
  // The returned reference points into the vector, and the next call may reallocate it. Finish
  // drawing on one picture before adding another.
  const auto add = [&](std::string_view name, Svg svg) -> Svg& {
    return pictures.emplace_back(fmt::format("faces/{}/{}", number, name), std::move(svg)).svg;
  };
  DrawFront(add("front", Blank(card_layout::kCard)), grade.front);
  add("preview", Preview(grade, number));
  for (const Print& print : {kNormal, kLarge}) {
    for (int rank = 1; rank <= kKing; ++rank) {
      Svg& mark = add(fmt::format("rank{}_{}", print.suffix, rank), Blank(card_layout::kRank));
      // A rank sprite belongs to no suit and is drawn white; the preview passes the suit's colour
      // instead.
      DrawRank(mark, grade.type, rank, print.rank_top_left, print.rank_height, kWhite);
    }
    for (Suit suit : kSuits) {
      const std::string tail = fmt::format("{}_{}", print.suffix, static_cast<int>(suit) + 1);
      Svg& pip = add("pip" + tail, Blank(card_layout::kSmallSuit));
      DrawSmallSuit(pip, grade.suits, suit, print.pip_centre, print.pip_height);
      Svg& big = add("suit" + tail, Blank(card_layout::kBigSuit));
      DrawBigSuit(big, grade.suits, suit, big.Bounds().Centre(), print.suit_height);
    }
  }
  for (int rank = kJack; rank <= kKing; ++rank) {
    for (bool red : {true, false}) {
      Svg& court =
          add(fmt::format("court_{}_{}", red ? "red" : "black", rank), Blank(card_layout::kCourt));
      DrawCourt(court, grade.courts, Court(rank - kJack), red, court.Bounds());
    }
  }
}

}  // namespace

std::vector<Picture> FacePictures() {
  std::vector<Picture> pictures;
  int number = 0;
  for (const Grade& grade : Grades()) AddGrade(pictures, grade, ++number);
  return pictures;
}

}  // namespace patience::art
