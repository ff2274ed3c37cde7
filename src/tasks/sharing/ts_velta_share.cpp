/*
 * Passes a share to the native side and turns the text it answers with into a yes or no on
 * eventShareResult.
 */
#include "tasks/sharing/ts_velta_share.h"

#include "services/bridge/lx_velta_messenger.h"
#include "services/bridge/native_class.h"

namespace patience {

void TsVeltaShare_Android::ShareViaOS(std::string_view text, std::string_view url,
                                      std::string_view imageFilePath) {
  kNativeShare.Call("shareViaOS", text, url, imageFilePath);
}

void TsVeltaShare::ShareViaOS(std::string_view text, std::string_view url,
                              std::string_view imageFilePath, const Rect& /*sourceRect*/) {
  LxVeltaMessenger::eventVeltaShareResult->Add(OnVeltaShareResult);
  TsVeltaShare_Android::ShareViaOS(text, url, imageFilePath);
}

void TsVeltaShare::OnVeltaShareResult(const std::string& message) {
  // Just the exact text "true" counts as success; "True" or an empty message is reported as a
  // failed share.
  eventShareResult->Raise(message == "true");
}

}  // namespace patience
