/*
 * Covers reading JSON that may be damaged or hostile in size, and the line files that hold win
 * data. The JSON tests go from single values with defaults, through texts that must give null, to
 * the bounds on how much one text may hold. Null is the one answer for every refused text, so
 * callers need no exceptions there, whereas FileMgr throws when it cannot write.
 */
#include <nlohmann/json.hpp>

#include "data/storage/file_mgr.h"
#include "data/storage/json_helper.h"
#include "lab/temp_folder.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(JsonHelper, ConvertsNumbersAndDefaultsTheRest) {
  // A fraction is cut towards zero, so -7.9 gives -7. The long value is 2^32 + 1 and its low 32
  // bits give 1. A number is never turned into a string, nor text into a number; the default
  // answers instead.
  const JsonData data = JsonHelper::ToObject(
      R"({"z":0.0,"two":2,"neg":-7.9,"text":"1","null":null,"long":4294967297,"huge":1e300})");
  EXPECT_FALSE(JsonHelper::GetBool(data, "z", true));
  EXPECT_TRUE(JsonHelper::GetBool(data, "two"));
  EXPECT_FALSE(JsonHelper::GetBool(data, "text"));
  EXPECT_EQ(JsonHelper::GetInt(data, "neg"), -7);
  EXPECT_EQ(JsonHelper::GetInt(data, "long"), 1);
  EXPECT_GT(JsonHelper::GetLong(data, "huge"), 0);
  for (const char* key : {"text", "null", "absent"}) EXPECT_EQ(JsonHelper::GetInt(data, key, 5), 5);
  EXPECT_EQ(JsonHelper::GetString(data, "two", "none"), "none");
  EXPECT_EQ(JsonHelper::GetInt(JsonHelper::ToObject("[1]"), "two", 5), 5);
  EXPECT_TRUE(JsonHelper::ToJson(data).starts_with(R"({"z":0.0,"two":2,)"));
}

TEST(JsonHelper, AnswersNullForWhatIsNoSoundObjectOrArray) {
  // Well balanced, but nested far too deep to be read.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string text : {"{]", "{", "   ", "12", "{x}", "[\"\xff\"]", deep.c_str()}) {
    EXPECT_TRUE(JsonHelper::ToObject(text).is_null()) << text.substr(0, 9);
  }
  // Passing the rough check does not mean that a text parses: the same blanks give null above.
  EXPECT_TRUE(JsonHelper::RoughValidation("   "));
  // Brackets within a string do not count as depth, and the escaped quote before them does not end
  // the string.
  EXPECT_TRUE(JsonHelper::ToObject(" [\"\\\"" + std::string(500, '[') + "\"] ").is_array());
}

TEST(JsonHelper, ReadsNoMoreMembersAndArrayItemsThanItsBound) {
  // Each text holds so many values in all.
  const auto lists = [](int values) {
    // The inner array is itself a value: a count of 3 gives [[0,0]], one array and two zeros.
    std::string text = "[[0";
    for (int i = 2; i < values; ++i) text += ",0";
    return text + "]]";
  };
  const auto members = [](int values) {
    std::string text = "{";
    for (int i = 0; i < values; ++i) text += Format(R"({0}"{1}":0)", i ? "," : "", i);
    return text + "}";
  };
  EXPECT_TRUE(JsonHelper::ToObject(lists(JsonHelper::kMaxValues)).is_array());
  EXPECT_TRUE(JsonHelper::ToObject(lists(JsonHelper::kMaxValues + 1)).is_null());
  EXPECT_TRUE(JsonHelper::ToObject(members(JsonHelper::kMaxValues + 1)).is_null());

  // One object may hold only so many members, but many objects may hold as many each.
  const std::string most = members(JsonHelper::kMaxMembers);
  EXPECT_TRUE(JsonHelper::ToObject(most).is_object());
  EXPECT_TRUE(JsonHelper::ToObject(members(JsonHelper::kMaxMembers + 1)).is_null());
  EXPECT_TRUE(JsonHelper::ToObject(Format(R"({"a": {0}, "b": [{0}, {0}]})", most)).is_object());
}

TEST(FileMgr, AppendsReadsAndSortsLines) {
  const TempFolder temp;
  const std::string folder = temp.Path();
  EXPECT_EQ(FileMgr::ReadFile(folder, "wins"), std::nullopt);
  FileMgr::WriteFile(folder, "wins", R"([1,"x",30])");
  // The second call adds a line and does not replace the first.
  FileMgr::WriteFile(folder, "wins", R"([2,"y",7])");
  FileMgr::SortWinData(folder, "wins");
  EXPECT_THAT(FileMgr::ReadFile(folder, "wins"),
              Optional(ElementsAre(R"([2,"y",7])", R"([1,"x",30])")));
  // A missing folder is not made on the way.
  EXPECT_THROW(FileMgr::WriteFile(folder + "/absent", "wins", ""), std::runtime_error);
}

}  // namespace
}  // namespace patience
