/*
 * Pairs each language's English name with its own name, sorts the languages into groups for the
 * chooser, and switches between them. The groups are built on first use and kept until
 * `SetLanguage` drops them. `SetLanguage` also raises a flag that makes the chooser a launch
 * prompt, and showing that prompt lowers it again.
 */
#include "tasks/prompts/task_language_setting.h"

#include "engine/io/localisation.h"
#include "engine/services.h"
#include "framework/log.h"
#include "tasks/settings/language/languages_dialog.h"

namespace patience {
namespace {

using LanguageInfo = TaskLanguageSetting::LanguageInfo;

// The keys are looked up with the names `Localisation` gives, so they must match those exactly. A
// language without an entry here is left out of the groups.
const std::map<std::string_view, std::string_view> m_kLangNamesDic{
    {"English", "English"},  {"Spanish", "Español"},
    {"French", "Français"},  {"Portuguese", "Português"},
    {"German", "Deutsch"},   {"Russian", "Pусский"},
    {"Swedish", "Svenska"},  {"Italian", "Italiana"},
    {"Norwegian", "Norsk"},  {"Finnish", "Suom"},
    {"Dutch", "Nederlands"}, {"Vietnamese", "Tiếng việt"},
    {"Korean", "한국어"},    {"Japanese", "日本語"},
    {"Chinese", "简体中文"}, {"Chinese (Traditional)", "繁體中文"},
};

}  // namespace

TaskLanguageSetting::TaskLanguageSetting()
    : BasicTaskCreator(Halvo::eTaskID::LanguageSetting, "LanguageSetting") {
  ForceAtLaunch(Halvo::eTaskAppLaunchGroup::LanguageSetting,
                Halvo::eTaskAppLaunchPriority::LanguageSetting);
}

void TaskLanguageSetting::ShowAppLaunchNotificationUI(
    TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowAppLaunchNotificationUI(std::move(finishedCallback));
  // Lowered as the chooser opens, so one change brings it back once.
  m_bShowApplaunch = false;
  // Another change reloads the scene, which starts the launch prompts afresh.
  LanguagesDialog::Show(LaunchPromptEnder(), /*langChangedCallback=*/nullptr);
}

const TaskLanguageSetting::LanguagesInfo& TaskLanguageSetting::GetLanguagesInfo() {
  if (m_LanguagesInfo) return *m_LanguagesInfo;
  LanguagesInfo& groups = m_LanguagesInfo.emplace();
  const auto add = [&](LanguagesGroup group, const std::string& name) {
    // The device may be set to a language the game does not have, so a missing name is logged as
    // an error only for the other groups.
    const auto info = GetLanguageInfoOfLanguageEnName(name, group != LanguagesGroup::System);
    // The entry is created only when there is something to put in it, so no group is ever empty.
    // `FirstOf` relies on that when it takes `front()`.
    if (info) groups[group].push_back(*info);
  };
  const std::string& current = Languages().CurrentLanguage();
  const std::string& device = Languages().DeviceLanguage();
  add(LanguagesGroup::Current, current);
  // With French current on a German device, French is `Current`, German is `System` and the rest
  // are `Other`. With French on both, there is no `System` group.
  if (device != current) add(LanguagesGroup::System, device);
  for (const std::string& name : Languages().Languages()) {
    if (name != current && name != device) add(LanguagesGroup::Other, name);
  }
  return groups;
}

std::optional<LanguageInfo> TaskLanguageSetting::GetLanguageInfoOfLanguageEnName(
    const std::string& enName, bool bLogError) {
  const auto found = m_kLangNamesDic.find(enName);
  if (found != m_kLangNamesDic.end()) return LanguageInfo{enName, std::string(found->second)};
  const std::string complaint = "Can't Find the name config of language: " + enName;
  bLogError ? Halvo::Log::e(complaint) : Halvo::Log::i(complaint);
  return std::nullopt;
}

std::optional<LanguageInfo> TaskLanguageSetting::FirstOf(LanguagesGroup group) {
  const LanguagesInfo& groups = GetLanguagesInfo();
  const auto found = groups.find(group);
  return found == groups.end() ? std::nullopt : std::optional(found->second.front());
}

std::optional<LanguageInfo> TaskLanguageSetting::GetCurrentLanguageInfo() {
  return FirstOf(LanguagesGroup::Current);
}

std::string TaskLanguageSetting::GetTranslationOfSystemLanguage(std::string_view term) {
  const auto device = FirstOf(LanguagesGroup::System);
  // There is no `System` entry when the device's language is the current one or has no name in the
  // table, and the current translation serves then. Otherwise a term that the device's language
  // lacks comes back untranslated.
  if (!device) return Tr(term);
  return Languages().Find(term, device->languageEnName).value_or(std::string(term));
}

void TaskLanguageSetting::SetLanguage(const LanguageInfo& languageInfo) {
  Languages().SetLanguage(languageInfo.languageEnName);
  // `languageInfo` may refer to an entry of these groups, so its name is used before they are
  // destroyed. References from `GetLanguagesInfo` end here too.
  m_LanguagesInfo.reset();
  // A plain member, not a stored setting, so this object has to live through the reload for the
  // chooser to appear.
  m_bShowApplaunch = true;
}

}  // namespace patience
