#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace patience {

class AssetStore;
class Preferences;

/// Translates terms. Each language is a file assets/text/<snake_case_name>.tsv with a line
/// "term<TAB>text" for each term ("\n" is a line break, "#" followed by a blank starts a comment
/// line), listed in order in assets/text/languages.tsv. A term missing in a language falls back to
/// English.
class Localisation {
 public:
  /// `locale` is the device's, such as "pt_BR.UTF-8".
  Localisation(const AssetStore& assets, Preferences& prefs, std::string_view locale);

  /// English names, in order: "English", "Spanish", ...
  const std::vector<std::string>& Languages() const { return m_languages; }
  /// The device's language by its English name; "English" when the game does not have it.
  const std::string& DeviceLanguage() const { return m_deviceLanguage; }
  /// The stored choice, else the device's language.
  const std::string& CurrentLanguage() const { return m_currentLanguage; }
  /// A tag such as "zh-TW", by which fonts and line breaks are chosen.
  const std::string& CurrentLanguageTag() const { return TagOf(m_currentLanguage); }
  /// The tag of a language by its English name; "en" for one the game does not have.
  const std::string& TagOf(std::string_view language) const;
  /// Chooses and stores a language; an unknown name changes nothing.
  void SetLanguage(std::string_view language);
  /// Takes up the stored choice again, as at start: the game does so as it launches, so that a
  /// choice stored before then counts.
  void ReadStoredChoice();

  /// The text of a term in `language` (default: the current one), or nothing when it has none
  /// there or in English.
  std::optional<std::string> Find(std::string_view term, std::string_view language = "") const;

  /// The text of a term that should exist; else the term itself, which is noted as missing.
  std::string Translate(std::string_view term) const;

  /// The terms that `Translate` was asked for and that the current language lacks.
  const std::set<std::string>& MissingTerms() const { return m_missing; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const Table& TableOf(std::string_view language) const;

  const AssetStore& m_assets;
  Preferences& m_prefs;
  std::vector<std::string> m_languages;
  std::vector<std::string> m_tags;
  std::string m_deviceLanguage;
  std::string m_currentLanguage;
  mutable std::map<std::string, Table, std::less<>> m_tables;  // read on first use
  mutable std::set<std::string> m_missing;
};

}  // namespace patience
