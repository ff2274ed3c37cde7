#pragma once

#include "engine/core/event.h"
#include "services/account/vo_mail.h"

namespace patience {

/// The player's mail box: the mails stored on the device, then those last read from the server.
class VoMailData : public Object {
 public:
  /// A mail of an unknown type is a null entry.
  using MailList = std::vector<std::shared_ptr<VoMail>>;

  /// Null only when first asked for while the app quits.
  static VoMailData* ShareInstance();

  VoMailData();

  /// Raises `eventMail` with the reply. After a failure the mails stay as they were.
  void ReadMail();
  MailList Mails() const;

  /// (all mails, success).
  Event<const MailList&, bool> eventMail;

 private:
  void OnMail(const JsonData& result, const std::optional<std::string>& error,
              const JsonData& postData);

  MailList mails;
  MailList localMails;
};

}  // namespace patience
