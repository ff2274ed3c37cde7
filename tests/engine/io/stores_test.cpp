/*
 * Checks how preferences reach their file, which names an asset store resolves, and how a language
 * is picked and its texts are looked up. A changed preference reaches the file in two steps, Save
 * and then Commit, so the tests call both before they read the file. Localisation draws its tables
 * from an asset store and its stored choice from preferences, which is why its tests set up both
 * first.
 */
#include <gmock/gmock.h>

#include "engine/io/asset_store.h"
#include "engine/io/localisation.h"
#include "engine/io/preferences.h"
#include "lab/temp_folder.h"

namespace patience {
namespace {

TEST(Preferences, StoresOnlyWhenAskedAndReadsByType) {
  MemoryPreferenceFile file;
  Preferences prefs(file);
  // Save is left out here, so Commit has nothing to write and the file stays empty.
  prefs.SetInt("gone", 1);
  prefs.Commit();
  EXPECT_TRUE(file.Read().empty());

  prefs.DeleteAll();
  prefs.SetInt("coins", 5);
  prefs.Save();
  prefs.Commit();
  EXPECT_EQ(file.Read(), (PrefValues{{"coins", 5}}));
  // The value was set as an integer, so asking for a string gives the default.
  EXPECT_EQ(prefs.GetString("coins", "none"), "none");
}

TEST(Preferences, KeepsChangesThroughFailuresAndReportsTheFirst) {
  // Refuses writes while full is set and passes them to a memory file afterwards, so the test can
  // see what arrives in the end.
  struct FailingFile : PreferenceFile {
    PrefValues Read() override { return {}; }
    std::optional<std::string> Write(const Changes& changes) override {
      return full ? "full" : disk.Write(changes);
    }
    bool full = true;
    MemoryPreferenceFile disk;
  } file;
  Preferences prefs(file);
  const auto store = [&](const char* key) {
    prefs.SetInt(key, 1);
    prefs.Save();
    return prefs.Commit();
  };
  EXPECT_EQ(store("a"), "full");
  // Nothing was written this time either, but the failure was already reported for "a" and is not
  // repeated.
  EXPECT_EQ(store("b"), std::nullopt);
  file.full = false;
  // Only "c" is new, yet three keys arrive: "a" and "b" were kept and go out with it.
  store("c");
  EXPECT_EQ(file.disk.Read().size(), 3u);
}

TEST(AssetStore, NamesStayBelowTheRoot) {
  const TempFolder folder;
  const auto secret = folder.Write("secret.txt", "x");
  folder.Write("assets/tables/datas/Levels.json", "[]");
  const AssetStore assets(folder.Path() / "assets");
  EXPECT_EQ(assets.LoadText("datas/Levels"), "[]");
  EXPECT_EQ(assets.LoadText("../../secret"), std::nullopt);
  // This file exists, so nullopt here cannot mean that it is missing.
  EXPECT_EQ(assets.ReadFile(secret.string()), std::nullopt);
  EXPECT_EQ(assets.ReadFile("tables"), std::nullopt);
}

TEST(Localisation, TakesTheDeviceLanguageFromTheLocale) {
  const AssetStore assets(AssetStore::DefaultRoot());
  MemoryPreferenceFile file;
  Preferences prefs(file);
  for (const auto& [locale, language] :
       std::map<std::string, std::string>{{"pt_BR.UTF-8", "Portuguese"},
                                          {"zh_CN", "Chinese"},
                                          {"zh_TW.UTF-8", "Chinese (Traditional)"},
                                          {"fil_PH", "English"},
                                          {"C", "English"}}) {
    EXPECT_EQ(Localisation(assets, prefs, locale).CurrentLanguage(), language) << locale;
  }
}

TEST(Localisation, KeepsTheChoiceFallsBackAndNotesMissingTerms) {
  const TempFolder folder;
  folder.Write("text/languages.tsv", "English\ten\ten\nChinese (Traditional)\tzh-TW\tzh_TW\n");
  folder.Write("text/english.tsv", "# comment\tx\nHint\tHint\n#coin#\tA\\nB\n");
  folder.Write("text/chinese_traditional.tsv", "Hint\t提示\r\n");
  const AssetStore assets(folder.Path());
  MemoryPreferenceFile file;
  Preferences prefs(file);
  // This object is gone at the end of the line, and the next is built with "en" again, so zh-TW
  // can only come from the stored choice.
  Localisation(assets, prefs, "en").SetLanguage("Chinese (Traditional)");

  const Localisation texts(assets, prefs, "en");
  EXPECT_EQ(texts.CurrentLanguageTag(), "zh-TW");
  EXPECT_EQ(texts.Translate("Hint"), "提示");
  // The Chinese table lacks this term, so the English text stands in, its written \n turned into a
  // line break, and the term is noted.
  EXPECT_EQ(texts.Translate("#coin#"), "A\nB");
  EXPECT_EQ(texts.Find("Hint", "English"), "Hint");
  EXPECT_EQ(texts.Find("# comment"), std::nullopt);
  EXPECT_THAT(texts.MissingTerms(), testing::ElementsAre("#coin#"));
}

}  // namespace
}  // namespace patience
