#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/account/vo_account.h"

namespace patience {

enum class VoMailType {
  VoMailTypeUnkown,
  VoMailTypeHeartReq,
  VoMailTypeHeartGive,
  VoMailTypeSystem
};

enum class VoMailAttachmentType {
  VoMailAttachmentTypeUnkown,
  VoMailAttachmentTypeCoin,
  VoMailAttachmentTypeHeart,
  VoMailAttachmentTypeTool,
};

enum class VoMailSystemType {
  VoMailSystemTypeUnkown,
  VoMailSystemTypeRewardLogin,
  VoMailSystemTypeRewardShare,
  VoMailSystemTypeRewardInvited,
};

struct VoMailAttachment {
  static VoMailAttachment Build(const JsonData& json);

  int id = 0;
  int num = 0;
  VoMailAttachmentType type{};
};

/// A mail in the server's form.
struct VoMail {
  virtual ~VoMail() = default;

  /// A `VoMailUser` or a `VoMailSystem`, by its type; null for any other type.
  static std::shared_ptr<VoMail> Build(const JsonData& json);

  std::string _id;
  std::string uid;
  VoMailType type{};
  std::vector<VoMailAttachment> attachments;
};

/// Another player asks for a life, or gives one.
struct VoMailUser : VoMail {
  /// Reads only the sender.
  static std::shared_ptr<VoMailUser> Build(const JsonData& json);

  std::optional<VoAccount> user;
};

/// A reward for this player.
struct VoMailSystem : VoMail {
  VoMailSystem();
  /// Reads only the kind of reward.
  static std::shared_ptr<VoMailSystem> Build(const JsonData& json);

  VoMailSystemType subType{};
};

}  // namespace patience
