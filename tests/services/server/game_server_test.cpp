/*
 * Sends the game's server requests over HTTPS to a server inside the test and checks what comes of
 * each reply. A test first sets the replies with Answer, then starts a request and runs frames in
 * AwaitReplies until the HTTP client is idle. Results and errors of the reward query are gathered
 * as text in `outcomes`, while rewards and mail are read from their own shared objects. Nothing
 * may be inspected before AwaitReplies, since replies are delivered in later frames.
 */
#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/desktop/curl_http_client.h"
#include "services/account/vo_mail_data.h"
#include "services/bridge/wn_jni.h"
#include "services/server/vo_i_server.h"
#include "services/server/vo_reward_mgr.h"
#include "support/hosted_test.h"
#include "support/https_server.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kQueryPath = "/user/info_data";

// A wheel reward with so many segments; its text holds four values for each, and two more.
std::string WheelOf(int segments) {
  std::string bonus;
  for (int i = 0; i < segments; ++i) bonus += i ? ",[1,1,1]" : "[1,1,1]";
  return R"({"item":1,"bonus":[)" + bonus + "]}";
}

// The peer is a base, so that it exists before the engine that trusts it.
class GameServer : protected HttpsServer, public HostedTest {
 protected:
  GameServer() : HostedTest({.caFile = CaFile()}) {
    Host(HostFile());
    client.eventRewardData.Add(
        &canvas, [this](const JsonData& result, const VoIServer::Error& error, const JsonData&) {
          // An error takes the place of the result. A reply without content shows as "null".
          outcomes.push_back(error ? "error: " + *error : result.dump());
        });
  }

  void AwaitReplies() {
    // One frame runs first: a request that fails without a server leaves the client idle, and its
    // outcome is due in the next frame.
    Frame();
    ASSERT_TRUE(WaitUntil([] { return !Http().IsBusy(); }, 300));
  }
  std::string OutcomeOf(Reply reply) {
    Answer(kQueryPath, std::move(reply));
    outcomes.clear();
    client.QueryRewards();
    // No outcome may arrive from inside the call itself, not even for a request that is bound to
    // fail.
    EXPECT_THAT(outcomes, IsEmpty());
    AwaitReplies();
    // Joined, so that a second outcome for one request would spoil the comparison instead of
    // passing unnoticed.
    return Join(outcomes, " and ");
  }

  // The client has a node of its own, which a test can destroy without taking the canvas along.
  VoIServer& client = canvas.AddChild().Add<VoIServer>();
  std::vector<std::string> outcomes;
};

TEST_F(GameServer, TheRetentionRewardIsQueriedAndClaimed) {
  VoRewardMgr& rewards = *VoRewardMgr::Instance();
  // The entry with two numbers and the bare 7 are skipped. What remains is [1, 100, 10] and [1,
  // 300, 5], with the second number as amount and the third as weight.
  Answer(kQueryPath, {.body = R"({"item": 1, "bonus": [[1, 100, 10], [1, 200], 7, [1, 300, 5]]})"});
  rewards.Query();
  AwaitReplies();
  EXPECT_EQ(rewards.reward().rewardId, VoReward::RewardType::LuckyWheel);
  EXPECT_THAT(rewards.reward().rewardDetailNums, ElementsAre(100, 300));
  EXPECT_THAT(rewards.reward().rewardDetailWeights, ElementsAre(10, 5));

  // A failed query must leave the reward of the earlier one in place.
  Answer(kQueryPath, {.status = 500});
  rewards.Query();
  AwaitReplies();
  EXPECT_TRUE(rewards.reward().IsValid());

  // No reply has been set for the claim's path, so the claim fails; the reward is given up all the
  // same and cannot be claimed twice.
  rewards.GetReward(VoReward::RewardType::LuckyWheel);
  AwaitReplies();
  EXPECT_FALSE(rewards.reward().IsValid());  // although the claim failed
  const Request claim = Requests().back();
  EXPECT_EQ(claim.path, "/user/get_reward");
  EXPECT_EQ(claim.contentType, "application/json");
  EXPECT_EQ(claim.body, R"({"uid":")" + WnJni::GetDeviceId() + R"(","id":1})");
}

TEST_F(GameServer, EveryReplyEndsInOneOutcome) {
  // A text in "err" makes the reply an error even beside an item, while a number there does not.
  EXPECT_EQ(OutcomeOf({.body = R"({"item": 2, "err": "x"})"}), "error: x");
  EXPECT_EQ(OutcomeOf({.body = R"({"err": 1})"}), R"({"err":1})");
  EXPECT_EQ(OutcomeOf({}), "null");
  EXPECT_EQ(OutcomeOf({.body = "<html>"}), "error: JsonException");
  EXPECT_EQ(OutcomeOf({.status = 503, .body = "{}"}), "error: HTTP 503");
  const std::string small = R"({"item":2})";
  // Blanks fill the reply to exactly the permitted length, which still passes; one more makes it
  // too long.
  const std::string padded = small + std::string(VoIServer::kMaxReplyBytes - small.size(), ' ');
  EXPECT_EQ(OutcomeOf({.body = padded}), small);
  EXPECT_EQ(OutcomeOf({.body = padded + ' '}), "error: The reply is too long");
  // Four values for each segment and two more go just past the limit: for a limit of 1000 it would
  // be 250 segments and 1002 values. The text is far shorter than the byte limit allows, and the
  // cut keeps a mismatch from printing a whole wheel.
  EXPECT_EQ(OutcomeOf({.body = WheelOf(JsonHelper::kMaxValues / 4)}).substr(0, 40),
            "error: JsonException");
  // Set last, so that the short limit applies to the silent reply and not to those before it.
  client.requestTimeout = 0.3f;
  EXPECT_THAT(OutcomeOf({.silent = true}), HasSubstr("error: Timeout"));
}

TEST_F(GameServer, OtherRequestsHaveTheClientsOwnBound) {
  // One byte past the bound of VoIServer is fine for a plain request; one byte past that of the
  // HTTP client is not.
  Answer("/large", {.body = std::string(VoIServer::kMaxReplyBytes + 1, ' ')});
  Answer("/larger", {.body = std::string(CurlHttpClient::kMaxReplyBytes + 1, ' ')});
  for (const char* path : {"/large", "/larger"}) {
    Http().Send(&canvas, {.url = Address() + path}, [this](const HttpResponse& response) {
      outcomes.push_back(response.error.empty() ? Format("{0} bytes", response.body.size())
                                                : response.error);
    });
  }
  AwaitReplies();
  // The two requests run at the same time, so either may end first.
  EXPECT_THAT(outcomes,
              testing::UnorderedElementsAre(Format("{0} bytes", VoIServer::kMaxReplyBytes + 1),
                                            "The reply is too long"));
}

TEST_F(GameServer, AnUntrustedServerHearsNothing) {
  // A second server whose certificate the engine has not been told to trust. The connection fails
  // before a request is sent, so this server must have recorded none.
  const HttpsServer stranger;
  Host(R"({"server": ")" + stranger.Address() + R"("})");
  EXPECT_THAT(OutcomeOf({}), HasSubstr("certificate"));
  EXPECT_THAT(stranger.Requests(), IsEmpty());
}

TEST_F(GameServer, WithoutAServerARequestFailsInTheNextFrame) {
  Host("{}");
  EXPECT_THAT(OutcomeOf({}), HasSubstr("error: "));
}

TEST_F(GameServer, AnAddressThatIsNotHttpsIsNeverAsked) {
  TempFolder folder;
  folder.Write("user/info_data", R"({"item": 2})");
  for (const std::string& address : {"file://" + folder.Path().string(), Address()}) {
    Remote(R"("server_address": ")" + address + R"(")");
    const std::string outcome = OutcomeOf({.body = R"({"item": 1})"});
    EXPECT_EQ(outcome,
              address.starts_with("https") ? R"({"item":1})" : "error: The server is not https");
  }
}

TEST_F(GameServer, RequestsOverlapAndDieWithTheirComponent) {
  Answer(kQueryPath, {.body = "{}"});
  client.QueryRewards();
  client.QueryRewards();
  AwaitReplies();
  client.QueryRewards();
  // The third request is still under way. Its reply must not reach the listener, so two outcomes
  // remain.
  client.node().DestroyNow();
  AwaitReplies();
  EXPECT_THAT(outcomes, ElementsAre("{}", "{}"));
}

TEST_F(GameServer, ASpeedTestReplacesTheOneBefore) {
  Answer("/file", {.body = "bytes"});
  client.eventSpeedTestConnect.Add(&canvas, [this] { outcomes.push_back("connected"); });
  client.eventSpeedTestResponse.Add(&canvas, [this](bool ok, long code, const VoIServer::Error&) {
    outcomes.push_back(Format("{0} {1}", ok, code));
  });
  client.SpeedTest(Address() + "/absent");
  // Takes over before the first test has answered, so no 404 is heard from that one. The later
  // test of the same address does report it, and without "connected".
  client.SpeedTest(Address() + "/file");
  AwaitReplies();
  client.SpeedTest(Address() + "/absent");
  AwaitReplies();
  EXPECT_THAT(outcomes, ElementsAre("connected", "true 0", "false 404"));
}

TEST_F(GameServer, MailFromTheServerFollowsTheStoredMail) {
  Prefs().SetString("VoAccount", R"({"uid": "me"})");
  // The stored mail names no owner and gets the account's "me". Type 9 is unknown and becomes a
  // null entry that keeps its place, so the server's mail comes third.
  Prefs().SetString("VoMailData", R"([{"type": 3, "subType": 2}, {"type": 9}])");
  Answer("/user/mail", {.body = R"({"mails": [{"type": 2, "_id": "m", "user": {"name": "Ada"},
                                               "attachments": [{"num": 3, "type": 2}]}]})"});
  VoMailData::ShareInstance()->ReadMail();
  AwaitReplies();
  const auto mails = VoMailData::ShareInstance()->Mails();
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_EQ(mails[0]->uid, "me");
  EXPECT_EQ(mails[1], nullptr);
  // The cast to a reference throws if type 2 did not produce a VoMailUser, and that fails the
  // test.
  EXPECT_EQ(dynamic_cast<VoMailUser&>(*mails[2]).user.value().name, "Ada");
  EXPECT_EQ(mails[2]->attachments.at(0).num, 3);
}

}  // namespace
}  // namespace patience
