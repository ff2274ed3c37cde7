/*
 * Turns the server's JSON into mail objects. `VoMail::Build` picks the subtype by the type number,
 * lets that subtype read its own part, and then fills in the id, type and attachments itself.
 */
#include "services/account/vo_mail.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "services/account/vo_game_data.h"

namespace patience {

VoMailAttachment VoMailAttachment::Build(const JsonData& json) {
  return {.id = JsonHelper::GetInt(json, "id"),
          .num = JsonHelper::GetInt(json, "num"),
          .type = VoMailAttachmentType{JsonHelper::GetInt(json, "type")}};
}

std::shared_ptr<VoMail> VoMail::Build(const JsonData& json) {
  using enum VoMailType;
  // The cast also accepts a number outside the enum. Types 1 and 2 become a `VoMailUser` and 3 a
  // `VoMailSystem`, while 7 would match neither branch and give null.
  const VoMailType type{JsonHelper::GetInt(json, "type")};
  std::shared_ptr<VoMail> mail;
  if (type == VoMailTypeHeartReq || type == VoMailTypeHeartGive) mail = VoMailUser::Build(json);
  if (type == VoMailTypeSystem) mail = VoMailSystem::Build(json);
  if (!mail) return nullptr;

  mail->_id = JsonHelper::GetString(json, "_id");
  mail->type = type;
  for (const JsonData& entry : JsonHelper::Elements(JsonHelper::GetJsonData(json, "attachments"))) {
    mail->attachments.push_back(VoMailAttachment::Build(entry));
  }
  return mail;
}

std::shared_ptr<VoMailUser> VoMailUser::Build(const JsonData& json) {
  auto mail = std::make_shared<VoMailUser>();
  // Without a sender `user` stays empty, so readers must check it first.
  if (const JsonData& sender = JsonHelper::GetJsonData(json, "user"); !sender.is_null()) {
    mail->user = VoAccount::Build(sender);
  }
  return mail;
}

// The uid is taken from the player's own account, not from the JSON; it stays empty when there is
// no record.
VoMailSystem::VoMailSystem() {
  type = VoMailType::VoMailTypeSystem;
  if (const VoGameData* player = VoGameData::ShareInstance()) uid = player->account.uid;
}

std::shared_ptr<VoMailSystem> VoMailSystem::Build(const JsonData& json) {
  auto mail = std::make_shared<VoMailSystem>();
  mail->subType = VoMailSystemType{JsonHelper::GetInt(json, "subType")};
  return mail;
}

}  // namespace patience
