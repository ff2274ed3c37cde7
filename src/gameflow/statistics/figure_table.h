#pragma once

#include <initializer_list>

#include "engine/scene/node.h"
#include "gameflow/statistics/statistics_records.h"

namespace patience {
class Text;
}

// The table that all statistics screens show: a striped row for each figure.

namespace patience::statistics {

inline constexpr float kValueWidth = 128;
inline constexpr float kRowInset = 16;

/// One column of values, by `Line`.
using FigureTexts = std::array<Ref<Text>, kLines>;

/// Adds a row to `column` and binds each of `values`, from the left, to a text that reads "-".
void AddFigureRow(Node& column, Line line, float height, std::initializer_list<Ref<Text>*> values);
/// Adds all rows, with one value each or with two.
void AddFigureRows(Node& column, float rowHeight, FigureTexts& values);
void AddFigureRows(Node& column, float rowHeight, FigureTexts& left, FigureTexts& right);

/// Without a completed game, every value is "-".
void ShowFigures(const FigureTexts& texts, const Figures& figures);

}  // namespace patience::statistics
