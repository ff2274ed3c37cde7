/*
 * Fills two static lists, first the steps and then the deals, whose step numbers are looked up in
 * the first list. A deal copies its steps, so loading other steps later leaves it as it was.
 * Pieces that cannot be read stay as empty optionals, which `GuideDeal::IsComplete` rejects in
 * steps, stock and columns.
 */
#include "solitaire/tutorial/guide_parser.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

constexpr size_t kCodeLength = 4;

template <class T>
bool ReadArray(std::string_view json, std::vector<T>& list, T (*read)(const JsonData&)) {
  // The type is checked before the list is cleared, which is how a bad text leaves the old entries
  // in place.
  const JsonData array = JsonHelper::ToObject(json);
  if (!array.is_array()) return false;
  list.clear();
  for (const JsonData& element : array) list.push_back(read(element));
  return true;
}

std::vector<std::string> Pieces(std::string_view text) {
  return text.empty() ? std::vector<std::string>{} : Split(text, ',');
}

}  // namespace

bool GuideParser::Parse(std::string_view dealsJson, std::string_view stepsJson) {
  // If the deals fail, the new steps have already been stored.
  return ParseSteps(stepsJson) && ParseDeal(dealsJson);
}

bool GuideParser::ParseSteps(std::string_view json) { return ReadArray(json, *sSteps, ParseStep); }

bool GuideParser::ParseDeal(std::string_view json) { return ReadArray(json, *sDeals, ReadDeal); }

GuideStep GuideParser::ParseStep(const JsonData& json) {
  return {.step = JsonHelper::GetInt(json, "step"),
          .cards = JsonHelper::GetInt(json, "cards"),
          .hint = ParseHint(JsonHelper::GetString(json, "hint")),
          .method = JsonHelper::GetString(json, "method"),
          .source = ParseArea(JsonHelper::GetInt(json, "src")),
          .destination = ParseArea(JsonHelper::GetInt(json, "des"))};
}

GuideDeal GuideParser::ReadDeal(const JsonData& json) {
  GuideDeal deal{.gid = JsonHelper::GetInt(json, "gid"),
                 .draw = ParseCards(JsonHelper::GetString(json, "draw"))};
  for (const auto& piece : Pieces(JsonHelper::GetString(json, "steps"))) {
    const auto number = ParseInt(piece);
    const GuideStep* step = number ? GetStep(*number) : nullptr;
    deal.steps.push_back(step ? std::optional(*step) : std::nullopt);
  }
  for (size_t i = 0; i < deal.foundation.size(); ++i) {
    // Read as a number, so 0 becomes "0", too short for a card code, and the foundation starts
    // empty.
    const int code = JsonHelper::GetInt(json, fmt::format("foundation{}", i + 1));
    deal.foundation[i] = ParseCard(std::to_string(code));
  }
  for (size_t i = 0; i < deal.tables.size(); ++i) {
    deal.tables[i] = ParseCards(JsonHelper::GetString(json, fmt::format("table{}", i + 1)));
  }
  return deal;
}

GuideCards GuideParser::ParseCards(std::string_view text) {
  GuideCards cards;
  for (const auto& code : Pieces(text)) cards.push_back(ParseCard(code));
  return cards;
}

std::optional<GuideCard> GuideParser::ParseCard(std::string_view code) {
  // Characters after the fourth are ignored. "2050" gives suit 2, rank 5, face down. Ranges are
  // not checked here but in `IsComplete`.
  if (code.size() < kCodeLength) return std::nullopt;
  const auto suit = ParseInt(code.substr(0, 1));
  const auto rank = ParseInt(code.substr(1, 2));
  if (!suit || !rank) return std::nullopt;
  GuideCard card{.front = code[3] == '1'};
  card.cardInfo.cardSuit = static_cast<ConstData::eCardSuit>(*suit);
  card.cardInfo.cardNum = *rank;
  return card;
}

GuideAreaInfo GuideParser::ParseArea(int code) {
  // 13 splits into area 1, `Table`, and index 3. A code of 40 or more gives an area outside the
  // enum, for which `Place` finds no pile.
  return {.index = code % 10, .area = static_cast<GuideArea>(code / 10)};
}

std::optional<GuideHint> GuideParser::ParseHint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The prefix only selects the timing and type; it stays in the text.
  if (!text.starts_with("thumb")) return GuideHint{std::string(text)};
  return GuideHint{std::string(text), GuideHintWhen::Tail, GuideHintType::Thumb};
}

const GuideStep* GuideParser::GetStep(int step) {
  const auto& steps = *sSteps;
  // Tries the slot where step n sits in a list numbered from 1 without gaps, and searches
  // otherwise. The pointer lasts only until the steps are parsed again.
  if (step >= 1 && step <= std::ssize(steps) && steps[step - 1].step == step) {
    return &steps[step - 1];
  }
  const auto found = std::ranges::find(steps, step, &GuideStep::step);
  return found == steps.end() ? nullptr : &*found;
}

}  // namespace patience
