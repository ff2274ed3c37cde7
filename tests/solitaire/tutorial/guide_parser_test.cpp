/*
 * Feeds small JSON texts to the guide parser and reads back what it stored. Parse takes the deals
 * and the step list together and leaves its results in shared state behind Deals and GetStep, so a
 * test parses before it reads. A later good Parse replaces the deals of an earlier one.
 */
#include "solitaire/tutorial/guide_parser.h"

#include "support/engine_test.h"

namespace patience {
namespace {

using GuideParserTest = EngineTest;

constexpr char kSteps[] = R"([{"step": 1, "hint": "SolitaireGuide1"},
  {"step": 2, "cards": 2, "src": 13, "des": 30, "hint": "thumb4"},
  {"step": 5, "method": "OnReplay"}])";

TEST_F(GuideParserTest, ReadsStepsAndDealsLeavingGapsForBadPieces) {
  // The digits of 2070 are suit 2, rank 07 and face 0, which makes card 13 + 7 = 20, face down.
  // The tail of 3011x is ignored, while 113 and a011 leave empty places.
  ASSERT_TRUE(GuideParser::Parse(
      R"([{"gid": 7, "steps": "5,x,2,3", "table3": "1131,2070,3011x,113,a011", "foundation2": 2041}])",
      kSteps));

  const GuideDeal& deal = GuideParser::Deals().at(0);
  ASSERT_EQ(deal.steps.size(), 4);
  EXPECT_EQ(deal.steps[0]->method, "OnReplay");
  EXPECT_FALSE(deal.steps[0]->destination.IsValid() || deal.steps[0]->hint);
  // The x is no number and kSteps has no step 3, yet both keep their place, so the steps after
  // them hold their index.
  EXPECT_FALSE(deal.steps[1] || deal.steps[3]);
  EXPECT_EQ(deal.steps[2]->source.Place(), Solitaire::Column(2));
  EXPECT_EQ(deal.steps[2]->destination.area, GuideArea::Draw);
  EXPECT_TRUE(deal.steps[2]->HasHintAt(GuideHintWhen::Tail));
  EXPECT_TRUE(GuideParser::GetStep(1)->HasHintAt(GuideHintWhen::Head));

  std::vector<int> cards;  // negative for face down
  for (const auto& card : deal.tables[2]) {
    cards.push_back(card ? card->cardInfo.CardId() * (card->front ? 1 : -1) : 0);
  }
  EXPECT_THAT(cards, testing::ElementsAre(13, -20, 27, 0, 0));
  EXPECT_EQ(deal.foundation[1]->cardInfo.CardId(), 17);
  EXPECT_FALSE(deal.foundation[0]);
  EXPECT_FALSE(deal.IsComplete());
}

TEST_F(GuideParserTest, RefusesWhatIsNoArrayAndKeepsWhatItHad) {
  ASSERT_TRUE(GuideParser::Parse(R"([{"gid": 7}])", kSteps));
  for (const char* bad : {"", "not JSON", "[1,", "{}"}) {
    // The deals text is a good array here, so the refusal comes from the steps alone.
    EXPECT_FALSE(GuideParser::Parse("[]", bad)) << bad;
    EXPECT_FALSE(GuideParser::Parse(bad, kSteps)) << bad;
  }
  EXPECT_EQ(GuideParser::Deals().at(0).gid, 7);
}

TEST_F(GuideParserTest, ACompleteDealHoldsEachCardOnce) {
  const auto completeWith = [](const char* draw) {
    // A foundation card stands for its suit up to that rank: 13 + 13 + 13 + 5 cards and seven on
    // the tables make 51, which leaves the king of suit 4 for the draw pile.
    GuideParser::Parse(fmt::format(R"([{{"steps": "1", "draw": "{}", "foundation1": 1131,
        "foundation2": 2131, "foundation3": 3131, "foundation4": 4051, "table1": "4061",
        "table2": "4071", "table3": "4081", "table4": "4091", "table5": "4101", "table6": "4111",
        "table7": "4121"}}])",
                                   draw),
                       kSteps);
    return GuideParser::Deals().at(0).IsComplete();
  };
  EXPECT_TRUE(completeWith("4130"));
  // In turn: no card, a second queen, rank 14, suit 5, and an ace that a foundation already holds.
  for (const char* draw : {"", "4120", "4140", "5010", "4130,1010"}) {
    EXPECT_FALSE(completeWith(draw)) << draw;
  }
}

}  // namespace
}  // namespace patience
