#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tasks/basic_task.h"

namespace patience {

/// Knows the languages by their own names and changes the game's. After a change, and the reload
/// that follows it, it shows the chooser once more, so that a wrong choice can be undone.
class TaskLanguageSetting final : public BasicTaskCreator<TaskLanguageSetting> {
 public:
  struct LanguageInfo {
    std::string languageEnName;    // as `Localisation` knows it
    std::string languageRealName;  // as the player reads it
  };
  /// `System` is the device's language, where that is not the current one.
  enum class LanguagesGroup { Current, System, Other };
  using LanguagesInfo = std::map<LanguagesGroup, std::vector<LanguageInfo>>;

  TaskLanguageSetting();

  void OnStart() override { GetLanguagesInfo(); }
  bool hasAppLaunchNotificationUI() override { return m_bShowApplaunch; }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) override;

  /// A group without a language is absent. The answer lasts until `SetLanguage`.
  const LanguagesInfo& GetLanguagesInfo();
  std::optional<LanguageInfo> GetCurrentLanguageInfo();
  static std::optional<LanguageInfo> GetLanguageInfoOfLanguageEnName(const std::string& enName,
                                                                     bool bLogError);
  /// The term in the device's language, which a player lost in another can still read.
  std::string GetTranslationOfSystemLanguage(std::string_view term);
  void SetLanguage(const LanguageInfo& languageInfo);

 private:
  std::optional<LanguageInfo> FirstOf(LanguagesGroup group);

  std::optional<LanguagesInfo> m_LanguagesInfo;
  bool m_bShowApplaunch = false;
};

}  // namespace patience
