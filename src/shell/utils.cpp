/*
 * Small calculations that keep no state between calls: they read the scene, the screen, the clock
 * or their arguments. Several answer unusable input with a plain value, such as a scale of 1 or a
 * version of 0, so callers get no error to handle.
 */
#include "shell/utils.h"

#include <numeric>

#include "engine/scene/scene.h"
#include "engine/services.h"

namespace patience {
namespace {

constexpr double kSecondsPerDay = 86'400;

// Stored stamps may hold anything; the calendar ends with the year 9999.
double WithinCalendar(double timestamp) { return std::clamp(timestamp, -62e9, 253e9); }

}  // namespace

Vec2 Utils::GetCanvasSize() {
  const Node* canvas = Scene::Find("Canvas");
  return canvas ? canvas->sizeDelta : Vec2{0, 0};
}

float Utils::GetCanvasScaleY() {
  const float height = GetCanvasSize().y;
  // A screen 1920 pixels high over a canvas of 960 gives 2. The test also avoids a division by
  // zero.
  return height > 0 ? Screen::Size().y / height : 1;
}

Vec2 Utils::GetWidgetWorldPoint(const Node& target) {
  const Vec2 center = target.LocalPosition() + target.LocalRect().Center();
  return target.Parent() ? target.Parent()->ToWorld(center) : center;
}

Vec2 Utils::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::int64_t Utils::GetSystemTimeTicks() {
  return std::chrono::floor<std::chrono::seconds>(Time::Wall()).time_since_epoch().count();
}

DateTime Utils::ConvertFromUnixTimestamp(double timestamp) {
  return DateTime::UtcAt(Instant()).AddSeconds(WithinCalendar(timestamp));
}

double Utils::ConvertToUnixTimestamp(const DateTime& date) {
  return std::floor(std::chrono::duration<double>(date.ToInstant().time_since_epoch()).count());
}

DateTime Utils::ConvertFromLocalTimestamp(double timestamp) {
  return DateTime().AddSeconds(WithinCalendar(timestamp));
}

bool Utils::IsPastDays(double timestamp) {
  return ConvertFromLocalTimestamp(timestamp) < DateTime::Today();
}

int Utils::DayDiff(const DateTime& DateA, const DateTime& DateB) {
  // Counts spans of 24 hours, not midnights: from 23:00 to 01:00 the next day is 0, and 36 hours
  // back is -1.
  return TruncateToInt((DateB - DateA) / kSecondsPerDay);
}

int Utils::RandomIndex(std::span<const int> prs) {
  // Summed in 64 bits, so that large weights do not overflow.
  const std::int64_t sum = std::accumulate(prs.begin(), prs.end(), std::int64_t{0});
  // Weights 2, 0, 3 give a draw from 1 to 5: 1 and 2 pick index 0, and 3 to 5 pick index 2.
  // Starting at 1 keeps a weight of zero from being picked.
  std::int64_t rest = Random().Range(std::int64_t{1}, sum + 1);
  for (int i = 0; i < std::ssize(prs); ++i) {
    rest -= std::max(prs[i], 0);
    if (rest <= 0) return i;
  }
  return 0;
}

int Utils::ConvertVersionStringToNumber(std::string_view version) {
  const auto parts = ParseInts(version, '.');
  if (!parts || parts->size() != 3) return 0;
  // Results sort like the versions while the last two parts stay below 100. Doubles hold products
  // that would overflow an int.
  return TruncateToInt((*parts)[0] * 10000. + (*parts)[1] * 100. + (*parts)[2]);
}

}  // namespace patience
