/*
 * Compares the installed version with the configured one and, if it is older, opens the update
 * dialog. The caller's callback is kept in `closeCallback` and runs through `CloseUpdateDialog`,
 * whether a dialog was shown or not.
 */
#include "tasks/prompts/task_update_checker.h"

#include "data/config/vo_game_config.h"
#include "services/bridge/wn_jni.h"
#include "services/service_settings.h"
#include "tasks/dialogs/new_update_dialog.h"
#include "tasks/prompts/open_prompt.h"

namespace patience {
namespace {

bool IsOlderThan(std::string_view version) {
  // Compared as numbers, because as text "1.10" would sort before "1.9".
  return TasksMgr::ConvertVersionStringToNumber(WnJni::GetAppVersion()) <
         TasksMgr::ConvertVersionStringToNumber(version);
}

// Without a store to send the player to, a dialog that cannot be closed would stand at every
// launch.
bool HasStorePage() { return !service_settings::StoreEndpoint().empty(); }

void OpenStorePage() {
  WnJni::OpenURL(service_settings::StoreEndpoint() +
                 "/store/apps/details?id=" + service_settings::PackageId());
}

}  // namespace

void TaskUpdateChecker::CheckUpdate(CloseCallback callback) {
  closeCallback = std::move(callback);
  // The exchange comes first, so the run's one check is used up even when a later condition fails.
  // A second call goes straight to the callback.
  const bool hasUpdate = std::exchange(needCheckUpdate, false) &&
                         !VoGameConfig::GetISAuditedVersion() &&
                         IsOlderThan(VoGameConfig::GetCurrentVersion());
  if (!hasUpdate) return CloseUpdateDialog();

  auto* dialog = OpenPrompt<NewUpdateDialog>(eUIClassName::NewUpdateDialog,
                                             Guard([this] { CloseUpdateDialog(); }));
  // `OpenPrompt` has already run the close callback in this case.
  if (!dialog) return;
  dialog->bonusNum = VoGameConfig::GetUpdateBonusNextVersion();
  // An update is forced only when the installed version is below the minimum and there is a store
  // page to open.
  dialog->forceUpdate = IsOlderThan(VoGameConfig::GetForceUpdateMinVersion()) && HasStorePage();
  dialog->updateCallback = OpenStorePage;
}

}  // namespace patience
