/*
 * Plays through the helps around a running game: the back menu, the pause page with its video
 * reward, the magic wand, the hint area and the restart choice. Most tests arrive in one of the
 * two flows, raise a situation by a tap, a message or a direct call, and then read the open
 * screens, coins and loss count. The layout tests instead measure the hint area's labels,
 * comparing boxes in screen pixels or contrast against a picture taken without the text.
 */
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "gameflow/aids/game_hint_area.h"
#include "gameflow/bars/bar_layout.h"
#include "gameflow/flow_test.h"
#include "lab/look.h"
#include "rewards/shop/shop_item.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using Halvo::eGameMessage;

// Drops the top byte, the alpha, and keeps the colour: 0xFF204060 becomes 0x204060.
Color ColorOf(std::uint32_t argb) { return Color::Hex(argb & 0xFFFFFF); }

class PlayAids : public FlowTest {
 protected:
  static GameHintArea& HintArea() {
    // The panel must be open, as the result is dereferenced unchecked.
    return *UIMgr::Opened<GameHintArea>(eUIClassName::GameHintPanel);
  }

  /// The screen's pixels that `text` covers.
  static Rect PixelsOf(const Text& text) {
    const Rect world = text.node().WorldRect();
    // Mapping to the screen may swap which corner is the lower one, so the rectangle is rebuilt
    // from the smaller and larger coordinates.
    const Vec2 a = lab::PointOf(world.Min()), b = lab::PointOf(world.Max());
    return Rect::Between(glm::min(a, b), glm::max(a, b));
  }

  /// The least contrast between the text's ink and what lies behind it, in a picture taken with
  /// the text away.
  static double LeastContrastBehind(const Text& text, const Bitmap& picture) {
    // The box must lie within the picture, since at() throws beyond the last pixel. A box that
    // covers no pixel gives INFINITY.
    const Rect box = PixelsOf(text);
    double least = INFINITY;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Max().y); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Max().x); ++x) {
        const Color behind = ColorOf(picture.pixels.at(y * picture.width + x));
        // Translucent text is first blended over the pixel by its alpha, so what is compared is
        // the colour a player would see.
        least = std::min(least, Contrast(Lerp(behind, text.color, text.color.a), behind));
      }
    }
    return least;
  }

  void OpenWand() {
    UIMgr::current()->OpenUIDialog(eUIClassName::MagicWandDialog);
    Wait(0.5f);
  }

  /// By the last call that showed or hid the big banner, or the native ad that stands in for it.
  bool BigBannerIsUp() {
    for (const auto& call : game().TakeCalls()) {
      // Calls that begin with "has" merely ask and are passed over; one that begins with "hide"
      // takes the banner down and any other puts it up. With no such call in the batch, the
      // earlier answer stands.
      if (call.method.ends_with("Bbanner") || call.method.ends_with("NativeAd")) {
        if (!call.method.starts_with("has")) m_bigBannerIsUp = !call.method.starts_with("hide");
      }
    }
    return m_bigBannerIsUp;
  }

 private:
  bool m_bigBannerIsUp = false;
};

TEST_F(PlayAids, BackMenuOffersMoreWithEachWin) {
  Arrive("classic");
  StartSpider();
  // With no win there is only Replay, the first win adds Home and the second adds NewDeal.
  for (const int wins : {0, 1, 2}) {
    Player().set_totalWinCount(wins);
    Tap("Pause");
    Wait(0.5f);
    EXPECT_TRUE(lab::FindButton("Replay"));
    EXPECT_EQ(lab::FindButton("Home").has_value(), wins >= 1);
    EXPECT_EQ(lab::FindButton("NewDeal").has_value(), wins >= 2);
    Tap("Close", "BackDialog");
  }
  Tap("Pause");
  Tap("Home");
  Wait(1);
  EXPECT_EQ(Flow().GameStatus(), eGameStatus::InMenu);
  // Going home gives up the hand and counts as one loss; the three pauses closed before it counted
  // none.
  EXPECT_EQ(Player().serialLostCount(), 1);
  EXPECT_FALSE(IsOpen("SpiderGamePanel"));
}

TEST_F(PlayAids, BackMenuDealsAgainOrAnew) {
  Arrive("classic");
  StartSpider();
  for (const auto& [button, sameDeal] : {std::pair{"Replay", true}, {"NewDeal", false}}) {
    SCOPED_TRACE(button);
    // Read afresh in each round, because the round before has already changed the deal and the
    // loss count.
    const std::string deal = Record().GameInfo();
    const int losses = Player().serialLostCount();
    Tap("Pause");
    Tap(button, "BackDialog");
    Wait(4);
    EXPECT_TRUE(Flow().IsInGame());
    EXPECT_EQ(Record().GameInfo() == deal, sameDeal);
    EXPECT_EQ(Player().serialLostCount(), losses + 1);
    EXPECT_TRUE(IsOpen("GameHintPanel"));
  }
}

TEST_F(PlayAids, PauseVideoPaysOnlyWhenCompletedAndAlwaysFreesTheBigBanner) {
  Arrive("modern", R"({"ads": "all"})");
  const int before = Coins();
  game().Back();
  Wait(1);
  ASSERT_TRUE(BigBannerIsUp());

  // The first video is closed after 1.5 seconds and pays nothing, yet the banner must return. The
  // second runs until the reward text shows and pays 100.
  Tap("WatchVideo", "PausePanel");
  Wait(1.5f);
  EXPECT_FALSE(BigBannerIsUp());
  Tap("Close");
  Wait(1);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(BigBannerIsUp());

  Tap("WatchVideo", "PausePanel");
  WaitForText("+ 100", "PausePanel");
  EXPECT_EQ(Coins(), before + 100);

  // Left with the result box still open.
  Wait(1);
  game().Back();
  Wait(0.5f);
  game().Back();
  Wait(1);
  EXPECT_TRUE(BigBannerIsUp());
}

TEST_F(PlayAids, PauseWithoutAVideoSaysWhyInsteadOfOfferingCoins) {
  // With no ads to be had, the page must give the reason and drop both the offer and its button.
  Arrive("modern", R"({"ads": "none"})");
  game().Back();
  Wait(1);
  ASSERT_TRUE(IsOpen("PausePanel"));
  EXPECT_TRUE(Shows("No video is available right now", "PausePanel"));
  EXPECT_FALSE(Shows("Free Coins", "PausePanel"));
  EXPECT_FALSE(Shows("+100", "PausePanel"));
  EXPECT_FALSE(lab::FindButton("WatchVideo"));
  EXPECT_THAT(TextsThatReadPoorly("PausePanel"), testing::IsEmpty());
}

TEST_F(PlayAids, TheSecondPauseIdIsThePausePageAsADialogThatClosesItself) {
  Arrive("modern");
  // Opened through the dialog call, unlike the page that Back brings up, so it must show under its
  // own id, without a Quit button, and leave the game running once closed.
  UIMgr::current()->OpenUIDialog(eUIClassName::PauseIOSPanel);
  Wait(1);
  ASSERT_TRUE(IsOpen("PauseIOSPanel"));
  EXPECT_FALSE(IsOpen("PausePanel") || lab::FindButton("Quit"));
  Tap("Continue", "PauseIOSPanel");
  Wait(1);
  EXPECT_FALSE(IsOpen("PauseIOSPanel"));
  EXPECT_EQ(Flow().GameStatus(), eGameStatus::InGame);
}

TEST_F(PlayAids, WandIsFreeOnceEvenAfterDecliningAndThenCostsAHundred) {
  Arrive("modern", R"({"ads": "none"})");
  OpenWand();
  // Declining must not use up the free turn: the next opening still offers Use.
  Tap("Close", "MagicWandDialog");
  OpenWand();
  Tap("Use");
  Wait(6);
  EXPECT_TRUE(Record().UseMagic());

  // Brings the balance to exactly 99, one coin short of the price, whatever it was before.
  DataManager::S().AddCoin(99 - Coins(), false);
  OpenWand();
  EXPECT_FALSE(lab::FindButton("Use"));
  Tap("Buy", "MagicWandDialog");
  // A purchase that cannot be paid leaves the wand dialog open and the coins untouched.
  EXPECT_TRUE(IsOpen("MagicWandDialog"));
  EXPECT_EQ(Coins(), 99);

  // The coin shop is closed first so that the wand dialog can be tapped again; one more coin then
  // makes exactly 100, and buying leaves 0.
  UIMgr::current()->CloseUIDialog(eUIClassName::CoinShopDialog);
  DataManager::S().AddCoin(1, false);
  Tap("Buy", "MagicWandDialog");
  EXPECT_FALSE(IsOpen("MagicWandDialog"));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(PlayAids, HintAreaFollowsTheTable) {
  Arrive();
  const auto& area = *UIMgr::Opened<GameHintArea>(eUIClassName::GameHintPanel);
  Halvo::Send(eGameMessage::TriggerMoveHint, true, "Drag this", true);
  EXPECT_TRUE(area.ShowsGuidePicture());
  // The second hint replaces the first without a hide between them. Its last argument is left out,
  // so the guide picture must go.
  Halvo::Send(eGameMessage::TriggerMoveHint, true, "And this");
  EXPECT_FALSE(area.ShowsGuidePicture());
  Wait(0.5f);
  EXPECT_TRUE(Shows("And this"));
  Halvo::Send(eGameMessage::TriggerMoveHint, false);
  Wait(0.1f);
  EXPECT_FALSE(Shows("And this"));

  Halvo::Send(eGameMessage::TriggerFinishHint, true);
  Tap("Close", "GameHintPanel");
  Wait(0.1f);
  EXPECT_TRUE(lab::FindButton("AutoFinish")) << "closing leaves the small button";
  Halvo::Send(eGameMessage::TriggerFinishHint, false);

  // Restarting from the no-moves panel counts the abandoned hand as a loss.
  Halvo::Send(eGameMessage::TriggerLoseHint, true);
  Tap("Restart");
  EXPECT_EQ(Player().serialLostCount(), 1);
}

// The gallery passes a label that wraps or shrinks within its box; on the no-moves panel's
// heading and buttons it should do neither, in any language.
TEST_F(PlayAids, TheNoMovesPanelSetsItsWordsOnOneLineAtFullSize) {
  Arrive();
  const std::vector<std::string> languages = Languages().Languages();  // the game's goes with it
  for (const std::string& language : languages) {
    // The language is set after the install and before the launch, so the whole game starts up in
    // it.
    Arrive("modern", "{}", [&] { Languages().SetLanguage(language); });
    Halvo::Send(eGameMessage::TriggerLoseHint, true);
    Wait(0.5f);
    for (const char* term : {"No more moves", "Restart", "Wand"}) {
      // The label is found by its translated words, so the lookup must use the language the game
      // is running in.
      const std::string words = Tr(term);
      const Text* label = nullptr;
      for (const lab::SeenText& seen : lab::VisibleTexts()) {
        if (seen.screen == "GameHintPanel" && seen.text == words) label = seen.component;
      }
      ASSERT_NE(label, nullptr) << language << " " << term;
      // The preferred width is what the words need on one line; if it fits the box, nothing has to
      // wrap or shrink.
      EXPECT_LE(label->PreferredSize().x, label->node().Size().x)
          << language << " " << term << ": " << words;
    }
  }
}

TEST_F(PlayAids, TheDealReadsOnItsTwoLinesBelowTheOffers) {
  // The top edge of the corner band, which sits directly on the bottom bar; y grows downwards
  // here.
  constexpr float kOffersFloor = 1066 - kBottomBarHeight - kCornerBand;
  Arrive();
  // The smallest int is the longest number to print, with ten digits and a minus sign.
  for (const int number : {23181, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(number);
    Flow().StartGame(eGameDealType::Play, 0, 4, number, eGameType::Spider);
    Wait(4);
    const Text& text = HintArea().DealText();
    EXPECT_EQ(text.text, Record().GameInfo());
    EXPECT_THAT(text.text, testing::HasSubstr("\n #"));
    // Text shrunk to fit, or set on one line, would be lower than 1.8 times its font size.
    EXPECT_GT(text.FittedSize().y, 1.8f * text.fontSize) << "two lines at full size";
    EXPECT_FALSE(text.Overflows());
    const Rect deal = PixelsOf(text), count = PixelsOf(HintArea().CountText());
    EXPECT_GE(deal.y, kOffersFloor);
    EXPECT_LE(deal.Max().y, 1066 - kBottomBarHeight);
    // The deal must end to the left of where the count begins.
    EXPECT_LT(deal.Max().x, count.x);
  }
}

TEST_F(PlayAids, TheCornersReadOnEveryTable) {
  constexpr double kLeastContrast = 4.5;
  Arrive("modern", R"({"ads": "none"})");  // no gift flies over the table
  const auto& tables = DataManager::S().GetAllShopBackgrounds();
  for (const auto& table : tables) {
    SCOPED_TRACE(fmt::format("table {}", table->index));
    // Any earlier choice is cleared first, so that just the table under test is selected when the
    // theme message goes out.
    for (const auto& other : tables) {
      if (other->status() == ShopItem::ItemStatus::Selected)
        other->set_status(ShopItem::ItemStatus::Normal);
    }
    table->set_status(ShopItem::ItemStatus::Selected);
    Halvo::Send(Halvo::ePropertyMessage::ChangeTheme);
    const Text* texts[] = {&HintArea().DealText(), &HintArea().CountText()};
    // Both labels are hidden and a frame is run before the picture is taken, so that neither
    // label's own ink is measured as background.
    for (const Text* text : texts) text->node().SetActive(false);
    game().Frame();
    const Bitmap picture = game().Picture();
    for (const Text* text : texts) {
      text->node().SetActive(true);
      EXPECT_GE(LeastContrastBehind(*text, picture), kLeastContrast) << text->text;
    }
  }
}

TEST_F(PlayAids, RestartOffersTheChoiceOfGameOnlyToAnOlderFlowsSpiderHand) {
  // Four Spider wins are the threshold: three do not bring up the choice, four do, and in the
  // newer flow four do not either.
  const struct {
    const char* flow;
    int spiderWins;
    bool choice;
  } cases[] = {{"classic", 3, false}, {"classic", 4, true}, {"modern", 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.flow, c.spiderWins));
    Arrive(c.flow);
    // The older flow arrives at home and needs a hand started; the newer one is already at the
    // table.
    if (!Flow().IsInGame()) StartSpider();
    // Solitaire wins are part of the total, so they are added on top to leave the wanted number
    // for Spider.
    Player().set_totalWinCount(c.spiderWins + Player().totalSolitaireWinCount());
    const int losses = Player().serialLostCount();
    Halvo::Send(eGameMessage::TriggerLoseHint, true);
    Tap("Restart");
    Wait(0.5f);
    EXPECT_EQ(IsOpen("StartDialog"), c.choice);
    // While the choice is open the loss is not yet counted; a direct restart counts it at once.
    EXPECT_EQ(Player().serialLostCount(), losses + (c.choice ? 0 : 1));
  }
}

}  // namespace
}  // namespace patience
