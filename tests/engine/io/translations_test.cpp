/*
 * Holds the game's shipped texts against each other: the language tables against the English one,
 * and the desktop entry and the software centre's description against the list of languages.
 * Tables are reduced to their terms and the marks in each text, so wording may differ while
 * placeholders may not. The other two tests take their tags from languages.tsv and skip English,
 * which is why they expect 15 languages where the tables number 16.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/io/strings.h"

namespace patience {
namespace {

using Marks = std::multiset<std::string>;

// What a translation must keep: placeholders, tags, #names#, line breaks and blanks at the ends.
Marks MarksOf(const std::string& text) {
  // In this raw string \\n matches a backslash followed by an n, as the tables write a line break.
  // "Pay {0} #coin#" gives "{0}" and "#coin#". As a multiset has no order of appearance, a
  // translation may move a mark but not drop or double it.
  static const std::regex kMark(R"(\{\d+\}|<[^>]+>|#\w+#|\\n|^ | $)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kMark), {}};
}

std::map<std::string, Marks> MarksByTerm(const std::filesystem::path& path) {
  std::map<std::string, Marks> terms;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // Only "# " with its blank opens a comment, since terms such as "#coin#" start with the same
    // sign.
    if (line.empty() || line.starts_with("# ")) continue;
    const auto row = Split(line, '\t');
    EXPECT_TRUE(row.size() == 2 && !row.back().empty()) << "not a term and a text: " << line;
    // The insertion itself happens inside this check; emplace refuses a term it already has, so
    // the first one's marks stay.
    EXPECT_TRUE(terms.emplace(row.front(), MarksOf(row.back())).second) << "twice: " << line;
  }
  return terms;
}

TEST(Translations, EveryLanguageHasTheEnglishTermsWithTheirPlaceholdersAndTags) {
  const auto folder = std::filesystem::path(PATIENCE_ASSETS) / "text";
  const auto english = MarksByTerm(folder / "english.tsv");
  ASSERT_FALSE(english.empty());
  int languages = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().stem() == "languages") continue;
    SCOPED_TRACE(file.path().filename().string());
    // The English table is compared with itself as well and counts as one of the 16.
    EXPECT_THAT(MarksByTerm(file.path()), testing::ContainerEq(english));
    ++languages;
  }
  EXPECT_EQ(languages, 16);
}

// The desktop's menu names the game, says what it is and offers its two ways in, in each of the
// game's languages. A language's tag is the locale's, with "_" for "-".
TEST(Translations, TheDesktopEntryIsInEveryLanguage) {
  const auto root = std::filesystem::path(PATIENCE_ASSETS).parent_path();
  std::ifstream entry(root / "packaging" / "patience.desktop");
  std::map<std::string, std::set<std::string>> keysBySection;
  std::string section;
  for (std::string line; std::getline(entry, line);) {
    if (line.starts_with('[')) section = line;
    const auto equals = line.find('=');
    // A key with nothing after its "=" is not recorded, so an empty translation counts as missing.
    if (equals != std::string::npos && equals + 1 < line.size()) {
      keysBySection[section].insert(line.substr(0, equals));
    }
  }
  std::ifstream list(std::filesystem::path(PATIENCE_ASSETS) / "text" / "languages.tsv");
  int languages = 0;
  for (std::string line; std::getline(list, line);) {
    const auto row = Split(line, '\t');
    if (line.starts_with("# ") || row.size() < 2 || row[1] == "en") continue;
    // A tag such as zh-TW becomes zh_TW, and the key looked for is then Name[zh_TW].
    const std::string tag = ReplaceAll(row[1], "-", "_");
    SCOPED_TRACE(tag);
    for (const auto& [section, key] : {std::pair{"[Desktop Entry]", "Name"},
                                       {"[Desktop Entry]", "Comment"},
                                       {"[Desktop Entry]", "Keywords"},
                                       {"[Desktop Action modern]", "Name"},
                                       {"[Desktop Action classic]", "Name"}}) {
      EXPECT_TRUE(keysBySection[section].contains(fmt::format("{}[{}]", key, tag))) << section;
    }
    ++languages;
  }
  EXPECT_EQ(languages, 15);
}

// A software centre shows the game's name, summary and description in each of its languages: every
// line of them has one translation for each language's tag.
TEST(Translations, TheSoftwareCentresDescriptionIsInEveryLanguage) {
  const auto root = std::filesystem::path(PATIENCE_ASSETS).parent_path();
  std::ifstream file(root / "packaging" / "patience.metainfo.xml");
  const std::string metainfo{std::istreambuf_iterator<char>(file), {}};
  const auto count = [&](const std::string& pattern) {
    // The iterators keep a pointer to the expression, so it needs a variable that lives until the
    // counting is done.
    const std::regex element(pattern);
    return std::distance(std::sregex_iterator(metainfo.begin(), metainfo.end(), element), {});
  };
  // Only elements without attributes match, so the translations, which carry xml:lang, stay out of
  // this number.
  const auto lines = count(R"(<(name|summary|p|li)>)");
  // Without a lower bound, a file in which nothing matched would satisfy the comparisons below
  // with zero on both sides.
  EXPECT_GE(lines, 7);
  std::ifstream list(std::filesystem::path(PATIENCE_ASSETS) / "text" / "languages.tsv");
  int languages = 0;
  for (std::string line; std::getline(list, line);) {
    const auto row = Split(line, '\t');
    if (line.starts_with("# ") || row.size() < 2 || row[1] == "en") continue;
    SCOPED_TRACE(row[1]);
    // The \1 asks for the closing tag of the element that was opened, and [^<]+ refuses an empty
    // text.
    EXPECT_EQ(count(fmt::format(R"(<(name|summary|p|li) xml:lang="{}">[^<]+</\1>)", row[1])),
              lines);
    ++languages;
  }
  EXPECT_EQ(languages, 15);
}

}  // namespace
}  // namespace patience
