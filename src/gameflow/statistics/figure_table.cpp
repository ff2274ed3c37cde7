/*
 * Lays out rows of captioned statistics and writes the values into them. AddFigureRow builds one
 * row and stores its value labels through the pointers it receives, and the AddFigureRows
 * overloads repeat this for every line with one or two sets. ShowFigures needs a set filled this
 * way, since it writes straight to the labels.
 */
#include "gameflow/statistics/figure_table.h"

#include "engine/ui/kit/kit.h"

namespace patience::statistics {
namespace {

constexpr const char* kNoValue = "-";

// In the order of `Line`.
constexpr struct {
  const char* term;
  const char* icon;
} kCaptions[kLines] = {{"Games Won", "trophy"},    {"Games Completed", "cards"},
                       {"Win Rate", "statistics"}, {"Best Score", "score"},
                       {"Fewest Moves", "moves"},  {"Shortest Time", "speed"},
                       {"Total Time", "clock"}};

}  // namespace

void AddFigureRow(Node& column, Line line, float height, std::initializer_list<Ref<Text>*> values) {
  // Counts the children already in the column, so the first row of an empty one is shaded and the
  // following rows alternate.
  const bool striped = column.ChildCount() % 2 == 0;
  Node& row =
      kit::Box(column, place::Wide(height), striped ? theme::kPaperShade : kClear, 12).node();
  // Room for all values, which the caption keeps clear of. The loop takes off one width per value,
  // so with two values the centres lie 1.5 and then 0.5 widths from the inset, in left to right
  // order.
  float fromRight = kRowInset + kValueWidth * values.size();
  kit::Icon(row, place::Left(kRowInset + 15, 0, 30, 30), kCaptions[line].icon, theme::kAction);
  kit::Label(row, place::Fill(kRowInset + 42, 2, fromRight, 2),
             {.term = kCaptions[line].term, .size = 24, .align = TextAlign::Left});
  for (Ref<Text>* value : values) {
    *value = kit::Label(row, place::Right(kValueWidth / 2 - fromRight, 0, kValueWidth, height),
                        {.text = kNoValue, .bold = true, .align = TextAlign::Right});
    (*value)->wrap = false;
    fromRight -= kValueWidth;
  }
}

void AddFigureRows(Node& column, float rowHeight, FigureTexts& values) {
  for (int line = 0; line < kLines; ++line)
    AddFigureRow(column, Line(line), rowHeight, {&values[line]});
}

void AddFigureRows(Node& column, float rowHeight, FigureTexts& left, FigureTexts& right) {
  for (int line = 0; line < kLines; ++line) {
    AddFigureRow(column, Line(line), rowHeight, {&left[line], &right[line]});
  }
}

void ShowFigures(const FigureTexts& texts, const Figures& figures) {
  const auto lines = LinesOf(figures);
  for (int line = 0; line < kLines; ++line) {
    // Without a completed game every line shows the dash, whatever the figures hold.
    texts[line]->text = figures.completed > 0 ? lines[line] : kNoValue;
  }
}

}  // namespace patience::statistics
