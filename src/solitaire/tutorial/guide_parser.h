#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/storage/json_data.h"
#include "engine/core/run_static.h"
#include "solitaire/tutorial/guide_deal.h"

namespace patience {

/// Reads the tutorial's steps and deals from their JSON texts, and keeps them.
class GuideParser {
 public:
  /// Steps first, since the deals name them. False when either text is not a JSON array.
  static bool Parse(std::string_view dealsJson, std::string_view stepsJson);
  /// These keep the old list when the text is not a JSON array.
  static bool ParseSteps(std::string_view json);
  static bool ParseDeal(std::string_view json);

  static GuideStep ParseStep(const JsonData& json);
  /// Card codes with commas between them.
  static GuideCards ParseCards(std::string_view text);
  /// The suit's digit, the rank's two, and 1 for face up: "1131" is the King of spades.
  static std::optional<GuideCard> ParseCard(std::string_view code);
  /// Tens for the area and units for the index: 13 is the third column.
  static GuideAreaInfo ParseArea(int code);
  static std::optional<GuideHint> ParseHint(std::string_view text);

  /// The step of that number, or null.
  static const GuideStep* GetStep(int step);
  static const std::vector<GuideDeal>& Deals() { return *sDeals; }

 private:
  static GuideDeal ReadDeal(const JsonData& json);

  static inline RunStatic<std::vector<GuideStep>> sSteps;
  static inline RunStatic<std::vector<GuideDeal>> sDeals;
};

}  // namespace patience
