#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/io/calendar.h"

namespace patience {

class Node;

/// Canvas measures, timestamps, a weighted draw and array searches.
struct Utils {
  /// The size of the node named "Canvas"; zero when there is none.
  static Vec2 GetCanvasSize();
  /// Pixels to the canvas unit; 1 while there is no canvas.
  static float GetCanvasScaleY();
  /// The world position of the centre of the node's rectangle.
  static Vec2 GetWidgetWorldPoint(const Node& target);
  /// A point of a cubic Bézier curve; `t` is not clamped.
  static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
  static bool IsIpad() { return false; }
  static void Log(std::string_view /*message*/) {}

  /// Unix time in whole seconds.
  static std::int64_t GetSystemTimeTicks();
  /// A date in UTC.
  static DateTime ConvertFromUnixTimestamp(double timestamp);
  /// Whole seconds, rounded down.
  static double ConvertToUnixTimestamp(const DateTime& date);
  /// The local date that many seconds after the local 1970-01-01, without a change of zone.
  static DateTime ConvertFromLocalTimestamp(double timestamp);
  /// Whether that local timestamp lies before today.
  static bool IsPastDays(double timestamp);
  /// The whole days from `DateA` to `DateB`, truncated toward zero.
  static int DayDiff(const DateTime& DateA, const DateTime& DateB);

  /// An index drawn by its weight; 0 when no weight is positive.
  static int RandomIndex(std::span<const int> prs);
  /// "1.2.4" is 10204; any text that is not three numbers is 0.
  static int ConvertVersionStringToNumber(std::string_view version);

  /// -1 when there is none.
  template <class Array, class Element>
  static int ArrayIndexOf(const Array& array, const Element& element) {
    const auto found = std::find(std::begin(array), std::end(array), element);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
  }
  template <class Array, class Element>
  static bool ArrayContains(const Array& array, const Element& element) {
    return ArrayIndexOf(array, element) != -1;
  }
  /// Copies to `to` from its index `begin` on; nothing at all when that does not fit.
  template <class From, class To>
  static void CopyArray(const From& from, To& to, int begin, int len) {
    if (begin < 0 || len > std::ssize(from) || len > std::ssize(to) - begin) return;
    std::copy_n(std::begin(from), len, std::begin(to) + begin);
  }
  template <class From, class To>
  static void CopyArray(const From& from, To& to, int begin) {
    CopyArray(from, to, begin, static_cast<int>(std::size(from)));
  }
};

}  // namespace patience
