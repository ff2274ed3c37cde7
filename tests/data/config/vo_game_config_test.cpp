/*
 * Tests how VoGameConfig turns remote values and shipped defaults into settings: the test group,
 * number lists, rating chances and ad policies. The cases feed it JSON through Remote or Host and
 * then ask the fixture's `config`. Much of it is about malformed input, and whether that is
 * skipped, replaced by a default or answered with no value.
 */
#include "data/config/vo_game_config.h"

#include "services/analytics/ts_sta.h"
#include "support/hosted_test.h"

namespace patience {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

class GameConfig : public HostedTest {
 protected:
  static bool IsNewFlow(const std::string& group) {
    // VersionIsNew takes no group, so the group has to be set through this call first.
    TsSta::Start("app", "", group, "", "");
    return VoGameConfig::VersionIsNew();
  }

  VoGameConfig& config = canvas.Add<VoGameConfig>();
};

TEST_F(GameConfig, TheGroupChoosesTheFlow) {
  for (const char* group : {"1.2.4.1", "1.2.5", "1.2.8.0"}) EXPECT_TRUE(IsNewFlow(group)) << group;
  for (const char* group : {"1.2.4.0", "1.2.3.1", "9.9", ""})
    EXPECT_FALSE(IsNewFlow(group)) << group;
}

TEST_F(GameConfig, TheFlowOptionSwitchesBothWaysAndIsKept) {
  // Each call hosts the game again with its own arguments, so what carries over between calls must
  // have been kept.
  const auto launch = [&](std::vector<std::string> args) {
    Host("{}", std::move(args));
    return VoGameConfig::DrawABVersion();
  };
  EXPECT_THAT(launch({}), AnyOf("1.2.8.0", "1.2.8.1"));
  EXPECT_EQ(launch({"--flow", "classic"}), "1.2.4.0");
  EXPECT_EQ(launch({}), "1.2.4.0");
  EXPECT_TRUE(IsNewFlow(launch({"--flow", "modern"})));
}

TEST_F(GameConfig, GroupListsSkipWhatIsMalformed) {
  // `b` and `c` lack a number and are skipped, and the second `a` overwrites the 1 with 0. Only
  // `d` has weight left, which makes the draw below certain.
  Remote(R"("08_ABVersionOriginal": "[a:1,b,c:x,d:5,a:0]",
            "08_ABVersionChange": "[1.2.8.0:1.2.4.0000]")");
  EXPECT_THAT(config.GetABVersionOriginal(), ElementsAre(Pair("a", 0), Pair("d", 5)));
  EXPECT_EQ(config.DrawABVersion(), "d");
  EXPECT_EQ(config.GetABVersionChange(), std::nullopt);  // twenty characters

  Remote(R"("08_ABVersionOriginal": "[a:0]", "08_ABVersionChange": "[1.2.8.0:1.2.4.0,no colon]")");
  // With no weight above 0 the remote list gives way to the default pair, evenly weighted.
  EXPECT_THAT(config.GetABVersionOriginal(), ElementsAre(Pair("1.2.8.0", 1), Pair("1.2.8.1", 1)));
  EXPECT_EQ(config.GetABVersionChange(), std::nullopt);
}

TEST_F(GameConfig, RemoteValuesWinUnlessTheyAreMalformed) {
  Remote(R"("WinDealIntervals_A_DE": "[2,4]", "WinDealIntervals_A_All": "[9]",
            "WinDealProbs_A_All": "[50,x]", "wrate": "1, 2;x",
            "GameOperationsLevel": -2.9, "GameOperationsCount": 1e300)");
  // The list for DE wins over the one for all. A bad entry voids the probabilities as a whole,
  // leaving four ones, while `wrate` merely loses its `x`.
  EXPECT_THAT(config.GetWinDealIntervals(), Optional(ElementsAre(2, 4)));
  EXPECT_THAT(config.GetWinDealProbs(), Optional(ElementsAre(1, 1, 1, 1)));
  EXPECT_THAT(config.GetGameDifficulty(), ElementsAre(1, 2));
  // Fractions are cut toward zero, and 1e300 is held at the largest int.
  EXPECT_EQ(config.GetGameOperationsLevel(), -2);
  EXPECT_EQ(config.GetGameOperationsCount(), INT_MAX);
  // Replaces the earlier values, so the DE list is gone too and no intervals are left.
  Remote(R"("WinDealIntervals_A_All": "x")");
  EXPECT_EQ(config.GetWinDealIntervals(), std::nullopt);
}

TEST_F(GameConfig, RatingChancesGoByCountryUnlessTheInstallIsOrganic) {
  const std::string remote =
      R"("remote": {"69_RateInStoreCountry": "[FR:1,DE:30]", "69_RateHiddenCountries": "[US,DE]"})";
  Host("{" + remote + "}");
  EXPECT_EQ(config.GetRateInStoreProb(), 100);
  EXPECT_FALSE(config.GetAutoShowRate());
  // Only now does DE's own 30 count; the first host gave 100 from the same remote values.
  Host(R"({"answers": {"isOrganic": false}, )" + remote + "}");
  EXPECT_EQ(config.GetRateInStoreProb(), 30);
}

TEST_F(GameConfig, TheShippedTablesServeEveryPositionKindly) {
  for (const int id : {1,  6,  8,  9,  20, 21, 22, 23, 25, 26, 28, 29, 31, 32,
                       33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}) {
    EXPECT_TRUE(config.GetAdSwitchConfig(id)) << id;
    const bool needsNoFill = id == 1 || id == 22 || id >= 45;
    // Unequal bools mean that exactly one holds: id 1 must have no fill policy, id 6 must have
    // one.
    EXPECT_NE(config.GetAdFillPolicy(id).has_value(), needsNoFill) << id;
  }
  // The level checks here are bounds, so the shipped numbers can move within them without breaking
  // the test.
  for (const int id : {6, 8, 23, 36}) {
    EXPECT_GT(config.GetAdOpenLevelConfig(id), 3);
    EXPECT_EQ(config.GetAdCoolDownPolicy(id).cdName, "break");
  }
  for (const int id : {37, 39}) {
    EXPECT_EQ(config.GetAdCoolDownPolicy(id).cdType, VoGameConfig::AdCoolDownPolicy::Type::Times);
    EXPECT_LT(config.GetAdCoolDownPolicy(id).cdValue, 3600);
  }
  EXPECT_LE(config.GetAdOpenLevelConfig(40), 4);
  // Id 2 is absent from the list above and must be off, with no fill policy.
  EXPECT_FALSE(config.GetAdSwitchConfig(2));
  EXPECT_EQ(config.GetAdFillPolicy(2), std::nullopt);
}

TEST_F(GameConfig, FillPoliciesParseWholeOrNotAtAll) {
  // Cells and intervals alternate between dashes, and the last cell may be empty. In `I:2:3` the
  // required number is the last, 3.
  const auto policy = config.ParseStrToAdFillPolicy("[V:1,I:2:3]-5-[]").value();
  EXPECT_THAT(policy.policyIntervals, ElementsAre(5));
  EXPECT_THAT(policy.sortedAdPolicieCells.at(0).adRequireNums,
              ElementsAre(Pair(AdFillType::Interstitial, 3), Pair(AdFillType::RewardedVideo, 1)));
  // One bad part rejects the whole text: `[V:1]-5` has no cell after its interval, and `Q` is not
  // a known type.
  for (const char* bad : {"", "[", "[V:1]-5", "[V:1]-x-[V:1]", "[Q:1]", "[V]", "[V:1:x]"}) {
    EXPECT_EQ(config.ParseStrToAdFillPolicy(bad), std::nullopt) << bad;
  }
}

TEST_F(GameConfig, AnAdsOwnPolicyWinsOverTheCommonOne) {
  Remote(R"("fill_video_common_DE": "mine", "ad_policy_fill_mine": "[V:4]",
            "fill_video_wand_ALL": "odd", "ad_policy_fill_odd": "[H:0]",
            "cd_video_wand": "unknown", "ad_policy_cd_break": "2:3", "pf_full_result": 3.7)");
  EXPECT_EQ(config.GetAdFillPolicy(26).value().policyName, "mine");
  // Keeps its own policy although the common one for DE is now "mine".
  EXPECT_EQ(config.GetAdFillPolicy(31).value().policyName, "video_only");
  EXPECT_EQ(config.GetAdFillPolicy(34), std::nullopt);  // a house ad cannot fill a video
  // A cool-down name without a policy behind it gives type None. Redefining "break" as 2:3 reaches
  // id 8, which uses it, with the value 3.
  EXPECT_EQ(config.GetAdCoolDownPolicy(34).cdType, VoGameConfig::AdCoolDownPolicy::Type::None);
  EXPECT_EQ(config.GetAdCoolDownPolicy(8).cdValue, 3);
  // 3.7 is cut to 3, and id 26, which was given no filter, reads -1.
  EXPECT_EQ(config.GetAdPlatformFilter(6), 3);
  EXPECT_EQ(config.GetAdPlatformFilter(26), -1);
}

}  // namespace
}  // namespace patience
