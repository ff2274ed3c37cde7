/*
 * Taps, drags, hovers and types on real widgets, then checks what they reported and what was
 * painted. Widgets are built under the canvas, input is sent in screen positions, and Frame or
 * Wait lets layout and motion catch up before a check. Callbacks add names to a shared list, whose
 * order is often the point of the test. The later tests look at the painted result instead, as
 * pixels of a picture or as quads of a draw list, to show that leaving hidden things out does not
 * change the rest.
 */
#include "engine/draw/damage.h"
#include "engine/draw/markup.h"
#include "engine/draw/scene_walk.h"
#include "engine/scene/camera.h"
#include "engine/ui/kit/kit.h"
#include "engine/ui/kit/theme.h"
#include "lab/kit_sheet.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using lab::PointOf;
using testing::ElementsAre;

struct WidgetTest : EngineTest {
  std::vector<std::string> heard;

  Button& AddButton(Node& parent, const std::string& name, Place place = place::Sized(200, 80)) {
    Button& button = kit::BareButton(parent, place, name);
    button.onClick.Add(&button, [this, name] { heard.push_back(name); });
    return button;
  }
  // Pixels lie row by row, as many to a row as the screen is wide.
  std::uint32_t PixelAt(int x, int y) { return Picture().pixels.at(y * Screen::Width() + x); }
};

TEST_F(WidgetTest, WhatIsDrawnInFrontIsHitFirst) {
  Button& front = AddButton(canvas, "front");
  // The popup layer puts the button that was added first in front of the one added after it.
  front.node().Add<Canvas>(SortingLayer::PopupLayer);
  kit::Box(front.node(), place::Fill(), {1, 0, 0});
  kit::Box(AddButton(canvas, "later").node(), place::Fill(), {0, 0, 1});
  // Colours are packed as alpha, red, green and blue, so this is opaque red.
  EXPECT_EQ(PixelAt(320, 533), 0xFFFF0000);
  Tap({320, 533});
  front.interactable = false;
  // A button that is not interactable still takes the hit, so this tap reaches neither; only when
  // it is inactive does the next tap get to the one behind.
  Tap({320, 533});
  front.node().SetActive(false);
  Tap({320, 533});
  Wait(0.2f);
  EXPECT_EQ(PixelAt(320, 533), 0xFF0000FF);
  EXPECT_THAT(heard, ElementsAre("front", "later"));
}

TEST_F(WidgetTest, ADragScrollsWithoutClickingAndSpringsBackFromTheEnd) {
  Node& column = kit::ScrollColumn(canvas, place::Sized(400, 300), 0);
  for (int i = 0; i < 10; ++i) AddButton(column, std::to_string(i), place::Wide(100));
  auto& scroll = *column.GetInParents<ScrollView>();
  Frame();
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
  Tap({320, 740});  // row 3 is there, but masked
  // The list shows heights 383 to 683 in rows of 100, so 533 falls in the second one, named "1".
  Tap({320, 533});
  // The drag starts and ends on buttons, yet none of them may report a click.
  Drag({320, 640}, {320, 400});
  EXPECT_THAT(heard, ElementsAre("1"));
  const float released = column.anchoredPosition.y;
  Wait(0.2f);
  // The list glides on after the pointer has let go.
  EXPECT_GT(column.anchoredPosition.y, released);
  Drag({320, 660}, {320, 0});
  Wait(3);
  // Ten rows of 100 less the 300 in view leave 700 to scroll; the drag went past that and the list
  // sprang back.
  EXPECT_NEAR(column.anchoredPosition.y, 700, 0.1f);

  float reported = -1;
  scroll.onValueChanged.Add(&scroll, [&](Vec2 position) { reported = position.y; });
  scroll.SetNormalizedPosition({0, 0.5f});
  Frame();
  EXPECT_NEAR(reported, 0.5f, 1e-3f);
  Wheel({320, 533}, 100);
  // The wheel turns much further than the list is long, so the position stops at its end.
  EXPECT_NEAR(reported, 1, 1e-3f);
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOnAndReportsChangesMadeByCode) {
  const auto tabs = kit::Tabs(canvas, place::Sized(400, 64), {{"a"}, {"b"}});
  for (Toggle* tab : tabs) {
    tab->onValueChanged.Add(
        tab, [=, this](bool on) { heard.push_back(tab->node().name + (on ? "+" : "-")); });
  }
  // The first tab is already on, and tapping it reports nothing, as a group does not let its last
  // toggle go off.
  Tap(PointOf(tabs[0]->node()));
  tabs[1]->SetIsOn(true);
  Tap(PointOf(tabs[0]->node()));
  // Within a change the toggle that goes off reports before the one that comes on, whether a tap
  // or code caused it.
  EXPECT_THAT(heard, ElementsAre("a-", "b+", "b-", "a+"));
}

TEST_F(WidgetTest, HoverFollowsWhatIsUnderThePointerAndStaysWithinItsBar) {
  // Walks the scene as the painter would see it and returns the node's bounds on the screen, with
  // any swelling included. For a node the walk does not meet, the rectangle stays as it was made.
  const auto drawn = [](const Node& node) {
    Rect bounds;
    SceneWalk::Run(false, [&](const Node& at, const DrawState& state) {
      if (&at == &node) bounds = state.toScreen.Bounds(state.rect);
    });
    return bounds;
  };
  // So wide a bar that a swelling tab would pass its ends.
  const auto tabs = kit::Tabs(canvas, place::Center(0, 400, 600, 64), {{"a"}, {"b"}});
  const Rect bar = drawn(*tabs[0]->node().Parent());
  Move(PointOf(tabs[0]->node()));
  Wait(0.2f);
  const Rect thumb = drawn(tabs[0]->node().Child(0));
  EXPECT_GE(thumb.Min().x, bar.Min().x);
  EXPECT_LE(thumb.Max().x, bar.Max().x);
  Move(PointOf(tabs[1]->node()));
  Wait(0.2f);
  // Two tabs share the bar, so one that is wider than half of it has been enlarged.
  EXPECT_GT(drawn(tabs[1]->node()).Size().x, bar.Size().x / 2) << "one that is off rises";
  EXPECT_TRUE(tabs[0]->IsOn());

  Node& column = kit::ScrollColumn(canvas, place::Sized(400, 300), 0);
  std::vector<Node*> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back(&AddButton(column, std::to_string(i), place::Wide(100)).node());
  Frame();
  // Row 9 lies outside the window, where the pointer cannot reach it, so it gives the width of a
  // row at rest.
  const auto lifted = [&](int row) {
    return drawn(*rows[row]).Size().x > drawn(*rows[9]).Size().x;
  };
  Move({320, 533});
  Wait(0.2f);
  EXPECT_TRUE(lifted(1));
  Wheel({320, 533}, -1);  // the list moves up by most of a row
  // The pointer itself has not moved, so the hover must follow the rows that slide beneath it.
  Wait(0.2f);
  EXPECT_FALSE(lifted(1));
  EXPECT_TRUE(lifted(2));
}

TEST_F(WidgetTest, ATextFieldCountsAndErasesWholeCharacters) {
  // Four characters are allowed, so the fifth is dropped. Each backspace then takes one whole
  // character, though "日" and "本" are three bytes each in UTF-8.
  auto& field = kit::TextInput(canvas, place::Sized(400, 72), "Name", 4);
  Type("aé日本語");
  EXPECT_EQ(field.Value(), "aé日本");
  Type("\b\b");
  EXPECT_EQ(field.Value(), "aé");
}

TEST_F(WidgetTest, TextWrapsThenShrinksAndOwnsUpWhenEvenThatFails) {
  auto& label = kit::Label(canvas, place::Sized(150, 40), {.text = "Einstellungen"});
  // At its full size the word is wider than the 150 it has, so it fits only because it is drawn
  // smaller.
  EXPECT_GT(label.PreferredSize().x, 150);
  EXPECT_FALSE(label.Overflows());
  label.text = "Kraftfahrzeughaftpflichtversicherung";
  EXPECT_TRUE(label.Overflows());
  label.text = "Việt 한국어 日本語 #coin#";
  EXPECT_FALSE(label.HasMissingGlyph());
  // This code point is for private use, so Unicode assigns no character to it.
  label.text = "\U000F0F0F";
  EXPECT_TRUE(label.HasMissingGlyph());
}

TEST_F(WidgetTest, LabelsThatShareASizeKeepItInEveryLanguage) {
  const std::vector<std::string> terms = {"Slow", "Normal", "Fast"};
  // Each label gets the terms of the whole group, so its size can suit the longest of them and not
  // just its own.
  const kit::SharedTerms shared = kit::ShareSize(terms);
  std::vector<Text*> labels;
  for (const std::string& term : terms) {
    labels.push_back(&kit::Label(canvas, place::Sized(77, 48),
                                 {.term = term, .size = 22, .bold = true, .shared = shared}));
  }
  const auto drawnSizes = [&](std::string_view language) {
    Languages().SetLanguage(language);
    std::vector<float> sizes;
    for (std::size_t i = 0; i < terms.size(); ++i) {
      labels[i]->text = Tr(terms[i]);
      EXPECT_FALSE(labels[i]->Overflows()) << language << ": " << labels[i]->text;
      sizes.push_back(labels[i]->DrawnSize());
    }
    return sizes;
  };
  // "Langsam" alone would shrink below "Schnell".
  const std::vector<float> german = drawnSizes("German");
  EXPECT_THAT(german, testing::Each(german.front()));
  EXPECT_LT(german.front(), 22);
  // The shared size holds across languages: the words change with the language, but the size found
  // under German stays.
  EXPECT_EQ(drawnSizes("English"), german);
  EXPECT_EQ(drawnSizes("Russian"), german);
}

struct LandscapeTest : EngineTest {
  LandscapeTest() : EngineTest({.screenSize = {1280, 720}}) {}
};

TEST_F(LandscapeTest, RulesOfAListLookAlikeWhereAUnitIsNotAWholePixel) {
  // Steps of 66 units bring the rules to different fractions of a pixel, where rounding each edge
  // by itself could make some thicker than others.
  for (int row = 0; row < 8; ++row) {
    kit::Divider(canvas, place::Center(0, 300 - row * 66.f, 400, 2));
  }
  const Bitmap picture = Picture();
  // The middle of the top row stands for the background, so no rule may lie there.
  const std::uint32_t background = picture.pixels.at(picture.width / 2);
  std::vector<int> thicknesses;
  int run = 0;
  for (int y = 0; y < picture.height; ++y) {
    const bool ruled = picture.pixels.at(y * picture.width + picture.width / 2) != background;
    if (ruled) ++run;
    // The first row without a rule closes the run; exchange stores its height and sets the count
    // back for the next rule.
    if (!ruled && run > 0) thicknesses.push_back(std::exchange(run, 0));
  }
  ASSERT_EQ(thicknesses.size(), 8u);
  EXPECT_THAT(thicknesses, testing::Each(1));
}

TEST(Markup, KnownTagsStyleTheirRunsAndAllElseStaysText) {
  // Four runs come out: "a", a bold red "b", the coin as an icon, and the rest as one text, since
  // neither the single "<" nor the unknown tag splits it.
  const auto runs = ParseMarkup("a<b><color=#FF0000>b</color>#coin#</b>1<2 <size=x>#");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[2].icon, "coin");
  EXPECT_EQ(runs[3].text, "1<2 <size=x>#");
  EXPECT_FALSE(runs[3].bold);
}

TEST_F(WidgetTest, AStillSceneGivesEqualFramesAndHoverChangesThem) {
  canvas.DestroyNow();
  lab::ShowKitSheet();
  Scene::FindComponent<TextField>()->SetEnabled(false);  // its caret blinks
  const auto paintNext = [&] {
    Frame();
    return DrawList(engine().Paint(1));
  };
  Wait(1);
  paintNext();
  const DrawList still = paintNext();
  // Two empty lists would be equal as well, so the sheet must have drawn something.
  EXPECT_GT(still.size(), 100u);
  EXPECT_TRUE(paintNext() == still);
  Move(PointOf(*Scene::Find("Open")));
  EXPECT_FALSE(paintNext() == still);
}

TEST_F(WidgetTest, WhatASheetHidesIsNotDrawnAndAllElseLooksTheSame) {
  kit::Picture(canvas, place::Fill(), "backgrounds/7").fit = Image::Fit::Cover;
  const Bitmap bare = Picture();
  kit::Picture(canvas, place::Sized(48, 48), "items/coin");
  // The box is larger than the coin on all sides, so the coin adds no quad to the five counted
  // below.
  kit::Box(canvas, place::Sized(401, 501), kWhite);
  const Bitmap covered = Picture();
  EXPECT_EQ(engine().Paint(1).size(), 5u);  // the box, and the background on its four sides
  // Two units more than the box in each direction, so the pixels along its edge are not compared.
  const Rect box = Rect::Around(Screen::Size() / 2.f, {403, 503});
  for (size_t i = 0; i < bare.pixels.size(); ++i) {
    if (box.Contains(Vec2(i % bare.width, i / bare.width))) continue;
    // Only the lowest byte, blue, is compared, and a difference of one is let pass for rounding.
    ASSERT_NEAR(covered.pixels[i] & 255, bare.pixels[i] & 255, 1) << i;
  }
}

// A pile of cards, a locked cell's box over a paper one and a sliced outline: what lies under a
// smaller opaque quad, and the empty middle of the outline, are left out.
TEST_F(WidgetTest, SmallerCoversAndHollowMiddlesAreNotDrawnAndAllElseLooksTheSame) {
  kit::Picture(canvas, place::Fill(), "backgrounds/7").fit = Image::Fit::Cover;
  const Bitmap bare = Picture();
  kit::Box(canvas, place::Sized(150, 104), kWhite, 12);
  kit::Box(canvas, place::Sized(152, 106), theme::kFeltDark, 12);
  kit::Outline(canvas, place::Sized(300, 300), theme::kGold.WithAlpha(0.5f), 20, 2);
  const Bitmap covered = Picture();
  // At the centre, the felt's middle is drawn over the background, which is cut only around
  // larger covers (more quads cost more than the pixels saved); not the paper's or the outline's.
  const Vec2 centre = Screen::Size() / 2.f;
  EXPECT_EQ(
      std::ranges::count_if(engine().Paint(1),
                            [&](const Quad& quad) { return BoundsOf(quad).Contains(centre); }),
      2);
  const Rect box = Rect::Around(Screen::Size() / 2.f, {154, 108});
  const Rect ring = Rect::Around(Screen::Size() / 2.f, {302, 302});
  // Corners of 20 on either side of 300 leave 260, so a square of 256 keeps clear of them.
  const Rect middle = Rect::Around(Screen::Size() / 2.f, {256, 256});  // within the corners
  int unchanged = 0;
  for (size_t i = 0; i < bare.pixels.size(); ++i) {
    const Vec2 at(i % bare.width, i / bare.width);
    // The box and the band of the outline may differ from the bare picture; the hollow inside the
    // outline may not.
    if (box.Contains(at) || (ring.Contains(at) && !middle.Contains(at))) continue;
    ASSERT_NEAR(covered.pixels[i] & 255, bare.pixels[i] & 255, 1) << i;
    unchanged += middle.Contains(at);
  }
  // Shows that the hollow was really compared: it has 65536 pixels, or 48904 without the box, and
  // the limit of 45868 leaves some room at the edges.
  EXPECT_GT(unchanged, 250 * 250 - 154 * 108);
}

TEST(RasterCache, DropsTheLongestUnusedBeyondItsLimit) {
  // There is room for ten bitmaps of this size, and each frame asks for one old and one new.
  RasterCache cache(10 * Bitmap(10, 10).Bytes());
  int drawn = 0;
  const auto draw = [&] { return ++drawn, std::make_shared<const Bitmap>(10, 10); };
  for (int frame = 0; frame < 100; ++frame) {
    cache.Get("always", draw);
    cache.Get(std::to_string(frame), draw);
    cache.Trim();
    ASSERT_LE(cache.Bytes(), 10 * Bitmap(10, 10).Bytes());
  }
  // "always" is used in each frame, so it is never the longest unused and is drawn once; the
  // hundred numbered ones make up the rest.
  EXPECT_EQ(drawn, 101);
}

}  // namespace
}  // namespace patience
