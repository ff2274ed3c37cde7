/*
 * Joins the mails stored on the device with those of the server. The stored ones are read once, in
 * the constructor; `ReadMail` asks the server, and `OnMail` replaces the server's list and raises
 * `eventMail` with both.
 */
#include "services/account/vo_mail_data.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "services/server/vo_i_server.h"
#include "services/service_singleton.h"

namespace patience {
namespace {

RunStatic<std::unique_ptr<VoMailData>> sInstance;

VoMailData::MailList BuildAll(const JsonData& array) {
  VoMailData::MailList list;
  for (const JsonData& entry : JsonHelper::Elements(array)) list.push_back(VoMail::Build(entry));
  return list;
}

}  // namespace

VoMailData* VoMailData::ShareInstance() { return MakeUnlessQuitting(sInstance); }

VoMailData::VoMailData()
    : localMails(BuildAll(JsonHelper::ToObject(Prefs().GetString("VoMailData")))) {}

void VoMailData::ReadMail() {
  VoIServer* server = VoIServer::current();
  // Without a server nothing is asked, and `eventMail` is not raised.
  if (!server) return;
  server->eventMail.Add(this, &VoMailData::OnMail);
  server->ReadMail();
}

VoMailData::MailList VoMailData::Mails() const {
  MailList all = localMails;
  all.insert(all.end(), mails.begin(), mails.end());
  return all;
}

void VoMailData::OnMail(const JsonData& result, const VoIServer::Error& error,
                        const JsonData& /*postData*/) {
  // The subscription lasts for one reply; `ReadMail` adds it anew.
  if (VoIServer* server = VoIServer::current()) server->eventMail.RemoveAll(this);
  if (!error && JsonHelper::ContainsKey(result, "mails")) {
    mails = BuildAll(JsonHelper::GetJsonData(result, "mails"));
  }
  // A non-null reply that has neither an error nor "mails" still counts as a success, and brings
  // the mails held before.
  eventMail.Raise(Mails(), !error && !result.is_null());
}

}  // namespace patience
