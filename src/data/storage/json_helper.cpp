/*
 * Turns text into JSON values and back, and reads typed members out of them. Text passes a cheap
 * test of its ends, then a scan of its shape, and only then the parser; a failure at any of these
 * becomes null. The typed getters look a member up through GetJsonData, whose shared null matches
 * no wanted kind, so absent and mismatched members both end in the default.
 */
#include "data/storage/json_helper.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/geometry.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

// Copying a value recurses, adding a member searches all before it, and every value costs its
// reader some work; so outside text could overflow the stack, stall the game or fill the memory.
// It counts each member and each array item, and an empty object or array as one more; and the
// members of each object on their own, since these cost the square of their number.
bool IsOfReasonableShape(std::string_view json) {
  constexpr int kMaxDepth = JsonHelper::kMaxDepth;
  constexpr int kMaxValues = JsonHelper::kMaxValues;
  constexpr int kMaxMembers = JsonHelper::kMaxMembers;
  // The depth can reach kMaxDepth + 1 = 129 before the loop stops, and that last opening still
  // writes its slot, so index 129 must exist.
  std::array<int, kMaxDepth + 2> members{};  // of the object or array open at each depth
  int depth = 0;
  int values = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size() && depth <= kMaxDepth && values <= kMaxValues; ++i) {
    const char letter = json[i];
    // Skips the escaped character, so that an escaped quote does not end the string.
    if (letter == '\\') ++i;
    if (letter == '"') inString = !inString;
    if (inString) continue;
    const bool opens = letter == '{' || letter == '[';
    depth += opens - (letter == '}' || letter == ']');
    if (depth < 0) return false;  // closes what was never opened
    // Siblings share a slot, so each opening starts its count anew, while the parent's count waits
    // one slot below.
    if (opens) members[depth] = 0;
    if (letter == ':' && ++members[depth] > kMaxMembers) return false;
    // An opening stands for its first content and a comma for each further one: {"a":[1,2]} has
    // two openings and one comma, 3 in all, for a, 1 and 2.
    values += opens || letter == ',';
  }
  return depth <= kMaxDepth && values <= kMaxValues;
}

}  // namespace

bool JsonHelper::ContainsKey(const JsonData& data, std::string_view key) {
  return data.contains(std::string(key));
}

const JsonData& JsonHelper::GetJsonData(const JsonData& data, std::string_view key) {
  // Static, because the caller gets a reference that must outlive this call. On a value that is
  // not an object, find answers end(), which leads here too.
  static const JsonData kNull;
  const auto member = data.find(std::string(key));
  return member == data.end() ? kNull : *member;
}

std::string JsonHelper::GetString(const JsonData& data, std::string_view key,
                                  std::string_view defaults) {
  return FindString(data, key).value_or(std::string(defaults));
}

std::optional<std::string> JsonHelper::FindString(const JsonData& data, std::string_view key) {
  const JsonData& member = GetJsonData(data, key);
  if (!member.is_string()) return std::nullopt;
  return member.get<std::string>();
}

bool JsonHelper::GetBool(const JsonData& data, std::string_view key, bool defaults) {
  const JsonData& member = GetJsonData(data, key);
  if (member.is_boolean()) return member.get<bool>();
  return member.is_number() ? !Approximately(GetFloat(data, key), 0) : defaults;
}

int JsonHelper::GetInt(const JsonData& data, std::optional<std::string_view> key, int defaults) {
  const JsonData& value = key ? GetJsonData(data, *key) : data;
  // Whole numbers are read as integers and others by truncation, so 3.9 gives 3.
  if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
  return value.is_number() ? TruncateToInt(value.get<double>()) : defaults;
}

std::int64_t JsonHelper::GetLong(const JsonData& data, std::string_view key,
                                 std::int64_t defaults) {
  const JsonData& member = GetJsonData(data, key);
  if (member.is_number_integer()) return member.get<std::int64_t>();
  return member.is_number() ? TruncateToInt64(member.get<double>()) : defaults;
}

double JsonHelper::GetDouble(const JsonData& data, std::string_view key, double defaults) {
  const JsonData& member = GetJsonData(data, key);
  return member.is_number() ? member.get<double>() : defaults;
}

float JsonHelper::GetFloat(const JsonData& data, std::string_view key, float defaults) {
  return static_cast<float>(GetDouble(data, key, defaults));
}

std::span<const JsonData> JsonHelper::Elements(const JsonData& data) {
  if (!data.is_array()) return {};
  // A view without a copy, valid only while the array lives and is not changed.
  return data.get_ref<const JsonData::array_t&>();
}

bool JsonHelper::IsInt(const JsonData& data) {
  // A double holds every int exactly, so 3000000000 equals no int and fails here. 5.0 already
  // fails the first test, being stored as a floating number.
  return data.is_number_integer() && data.get<double>() == TruncateToInt(data.get<double>());
}

bool JsonHelper::RoughValidation(std::string_view json) {
  if (json.size() < 2) return false;
  const std::string_view text = Trim(json);
  return text.empty() || (text.front() == '{' && text.back() == '}') ||
         (text.front() == '[' && text.back() == ']');
}

JsonData JsonHelper::ToObject(std::string_view json) {
  // The scan must come before the parser, since it bounds the nesting and size of what gets built.
  if (!RoughValidation(json) || !IsOfReasonableShape(json)) return nullptr;
  JsonData data = JsonData::parse(json, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text gives a discarded value; null leaves callers a single
  // failure to handle.
  if (data.is_discarded()) return nullptr;
  return data;
}

std::string JsonHelper::ToJson(const JsonData& data) {
  return data.dump(-1, ' ', false, JsonData::error_handler_t::replace);
}

std::string JsonHelper::ObjectText(
    std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
  // Starting from an object makes an empty list give {} and not null. A repeated name keeps its
  // first place and takes the last text.
  JsonData object = JsonData::object();
  for (const auto& [name, text] : members) object[std::string(name)] = text;
  return ToJson(object);
}

}  // namespace patience
