/*
 * Picks the game's language and looks up its texts. The constructor reads the list of languages,
 * matches the device's locale against it and then lets a stored choice take precedence. Lookups go
 * from Translate through Find to TableOf, which reads a language's file on first use and keeps it
 * for the life of the object. The missing terms belong to the current language, so they are
 * cleared whenever it changes.
 */
#include "engine/io/localisation.h"

#include <algorithm>
#include <cctype>

#include "engine/io/asset_store.h"
#include "engine/io/preferences.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kChoiceKey = "Language";

using Row = std::vector<std::string>;

// A file that cannot be read gives no rows, the same as an empty one.
std::vector<Row> ReadRows(const AssetStore& assets, std::string_view file) {
  std::vector<Row> rows;
  const std::string text = assets.ReadFile(fmt::format("text/{}.tsv", file)).value_or("");
  for (std::string& line : Split(text, '\n')) {
    if (line.ends_with('\r')) line.pop_back();
    // The blank after "#" matters: a term such as "#1" is kept.
    if (!line.empty() && !line.starts_with("# ")) rows.push_back(Split(line, '\t'));
  }
  return rows;
}

// "Chinese (Traditional)" is in chinese_traditional.tsv.
std::string FileOf(std::string_view language) {
  std::string file;
  for (const unsigned char letter : language) {
    // Characters other than blanks and letters are dropped, so the result holds no separators or
    // dots.
    if (letter == ' ') file += '_';
    if (std::isalpha(letter)) file += static_cast<char>(std::tolower(letter));
  }
  return file;
}

}  // namespace

Localisation::Localisation(const AssetStore& assets, Preferences& prefs, std::string_view locale)
    : m_assets(assets), m_prefs(prefs), m_deviceLanguage(kEnglish) {
  std::size_t bestMatch = 0;
  for (const Row& row : ReadRows(assets, "languages")) {
    // Names and tags are added in pairs, since TagOf uses a name's index to find its tag. The
    // third column holds locale prefixes separated by blanks.
    if (row.size() < 3) continue;
    m_languages.push_back(row[0]);
    m_tags.push_back(row[1]);
    // The longest match wins, so that "zh_TW" is not taken for "zh".
    for (const std::string& prefix : Split(row[2], ' ')) {
      // The prefix must end where the letters end: "pt" matches "pt_BR.UTF-8", but "fi" does not
      // match "fil_PH".
      const bool matches = locale.starts_with(prefix) &&
                           (locale.size() == prefix.size() ||
                            !std::isalpha(static_cast<unsigned char>(locale[prefix.size()])));
      // On equal length the earlier row stays, and an empty prefix cannot win because bestMatch
      // starts at 0.
      if (matches && prefix.size() > bestMatch) {
        bestMatch = prefix.size();
        m_deviceLanguage = row[0];
      }
    }
  }
  ReadStoredChoice();
}

void Localisation::ReadStoredChoice() {
  const std::string stored = m_prefs.GetString(kChoiceKey);
  // A stored name that is not in the list, or none at all, gives way to the device's language.
  const std::string& chosen = std::ranges::count(m_languages, stored) ? stored : m_deviceLanguage;
  if (chosen != m_currentLanguage) m_missing.clear();
  m_currentLanguage = chosen;
}

const std::string& Localisation::TagOf(std::string_view language) const {
  static const std::string kEnglishTag = "en";
  const auto found = std::ranges::find(m_languages, language);
  return found == m_languages.end() ? kEnglishTag : m_tags[found - m_languages.begin()];
}

void Localisation::SetLanguage(std::string_view language) {
  if (!std::ranges::count(m_languages, language)) return;
  m_currentLanguage = language;
  m_missing.clear();
  m_prefs.SetString(kChoiceKey, language);
  // This only asks for a commit; the choice reaches the file when Preferences::Commit next
  // succeeds.
  m_prefs.Save();
}

std::optional<std::string> Localisation::Find(std::string_view term,
                                              std::string_view language) const {
  for (const std::string_view source :
       {language.empty() ? std::string_view(m_currentLanguage) : language, kEnglish}) {
    const Table& table = TableOf(source);
    // A term with an empty text counts as found, so it does not fall back to English.
    if (const auto found = table.find(term); found != table.end()) return found->second;
  }
  return std::nullopt;
}

std::string Localisation::Translate(std::string_view term) const {
  if (term.empty()) return "";
  // Noted even when English can supply the text, so the set shows gaps in the translation and not
  // just terms unknown everywhere.
  if (!TableOf(m_currentLanguage).contains(term)) m_missing.emplace(term);
  return Find(term).value_or(std::string(term));
}

const Localisation::Table& Localisation::TableOf(std::string_view language) const {
  if (const auto found = m_tables.find(language); found != m_tables.end()) return found->second;
  // The entry is made before reading, so a language without a file gets an empty table and is not
  // looked for again. References handed out stay valid, since adding to a std::map moves no other
  // entry.
  Table& table = m_tables[std::string(language)];
  for (const Row& row : ReadRows(m_assets, FileOf(language))) {
    if (row.size() < 2) continue;
    // The last line for a term wins.
    table.insert_or_assign(ReplaceAll(row[0], "\\n", "\n"), ReplaceAll(row[1], "\\n", "\n"));
  }
  return table;
}

}  // namespace patience
