/*
 * Builds the nodes of the new-game dialog and collects in a View the ones that StartDialog works
 * with later. The two pages fill the same area, and StartDialog decides which one is active. List
 * order carries meaning: a toggle's place in its list is the choice it stands for, and the looks
 * are filled in the order of their buttons. Slots for face-up cards are left empty here, since the
 * cards are made when a page is first shown.
 */
#include "data/progress/data_manager.h"
#include "engine/ui/kit/kit.h"
#include "gameflow/start/spider_variant.h"
#include "gameflow/start/start_dialog.h"
#include "gameflow/start/start_thumbnail_card.h"
#include "shell/widgets/ui_toggle_ext.h"

namespace patience {
namespace {

using View = StartDialog::View;

// Both pages have to fit. Spider's rows end at 376 + 124 = 500 and Solitaire's at 408 + 100 = 508,
// which leaves 92 for the Play button.
constexpr float kPageHeight = 600;
constexpr float kCardWidth = 44;
constexpr float kUpperRowY = -52;  // on the felt, from its top

/// Two halves of a bar in the kit's tab look, each a button named `names[i]`.
std::array<Button*, 2> AddTabBar(Node& parent, const Place& place,
                                 const std::array<kit::Tab, 2>& tabs,
                                 std::array<std::function<void(bool)>, 2>& looks) {
  Node& bar = kit::Box(parent, place, theme::kPaperShade, theme::kButtonCorner).node();
  std::array<Button*, 2> buttons{};
  const kit::SharedTerms shared = kit::ShareTabSize({tabs.begin(), tabs.end()});
  for (int index = 0; index < 2; ++index) {
    // The halves run from 0 to 0.5 and from 0.5 to 1. Dividing by 2.f matters: with whole numbers,
    // 1 / 2 would be 0.
    Button& button =
        kit::BareButton(bar, {{index / 2.f, 0}, {(index + 1) / 2.f, 1}}, tabs[index].name);
    // StartDialog makes the chosen half non-interactable, so dimming would fade the very one that
    // should stand out. The look marks it instead.
    button.dimWhenNotInteractable = false;
    button.minimumSize.x = 0;
    looks[index] = kit::TabFace(button.node(), tabs[index], shared);
    looks[index](false);
    buttons[index] = &button;
  }
  return buttons;
}

void AddTabs(Node& body, View& view) {
  const auto tabs = AddTabBar(body, place::Wide(72),
                              {{{.name = "SpiderTab", .term = "Spider", .icon = "spade"},
                                {.name = "SolitaireTab", .term = "Solitaire", .icon = "heart"}}},
                              view.m_lookTab);
  view.m_buttonSpiderMode = *tabs[0];
  view.m_buttonSolitaireMode = *tabs[1];
}

Node& AddFelt(Node& page, float height) {
  return kit::Box(page, place::AlongTop(height), theme::kFelt, theme::kButtonCorner).node();
}

/// `count` face-down cards from (x, y) on the felt, `step` apart; answers the place for the next.
Node& AddPile(Node& felt, Vec2 at, int count, Vec2 step) {
  const Vec2 size = CardPlace(0, 0, kCardWidth).sizeDelta;
  // `at` moves on after the last card too, so the returned node lies one step beyond the pile.
  // Three cards from y -128 in steps of -7 lie at -128, -135 and -142, and the node at -149. With
  // a count of 0 it is simply an empty slot at the start.
  for (int i = 0; i < count; ++i, at += step) {
    kit::Picture(felt, place::Top(at.x, at.y, size.x, size.y),
                 DataManager::S().GetSelectedCardBackSprite());
  }
  return kit::Group(felt, place::Top(at.x, at.y, 0, 0));
}

void AddHeading(Node& page, float top, std::string term) {
  kit::Label(page, place::AlongTop(32, top, 4),
             {.term = std::move(term),
              .size = theme::kSmallText,
              .color = theme::kQuietInk,
              .bold = true,
              .align = TextAlign::Left});
}

Button& AddPlayButton(Node& page) {
  return kit::TextButton(page,
                         place::Bottom(0, theme::kButtonHeight / 2, 320, theme::kButtonHeight),
                         {.name = "Play", .term = "Play", .icon = "play"});
}

void AddSpiderTable(Node& page, View& view) {
  constexpr int kColumns = 10, kTallColumns = 4;
  Node& felt = AddFelt(page, 200);
  // The first finished card sits 20 to the left of this slot, at -211, about over the first column
  // at 47 * -4.5 = -211.5. The last card of the pile on the right, at 195 + 2 * 8 = 211, matches
  // the tenth column in the same way.
  view.m_goFinishArea = AddPile(felt, {-191, kUpperRowY}, 0, {});
  AddPile(felt, {195, kUpperRowY}, 3, {8, 0});
  for (int i = 0; i < kColumns; ++i) {
    const float x = 47 * (i - (kColumns - 1) / 2.f);
    // As in a real deal of Spider, the first four columns have one card more than the rest.
    view.m_listStacks.push_back(AddPile(felt, {x, -128}, i < kTallColumns ? 3 : 2, {0, -7}));
  }

  view.m_buttonMoreIntro = kit::BareButton(felt, place::Top(0, kUpperRowY, 208, 52), "MoreIntro");
  Node& pill = view.m_buttonMoreIntro->node();
  // A corner of 26 is half the height of 52, which makes the ends fully round.
  kit::Box(pill, place::Fill(), theme::kFeltDark, 26);
  view.m_textIntroTitle =
      kit::Label(pill, place::Fill(20, 2, 52, 2), {.color = kWhite, .bold = true});
  kit::Icon(pill, place::Right(-28, 0, 32, 32), "info", theme::kGold);
}

/// One look of a segment of the suits' row: its pips over its name.
Node& AddSuitFace(Node& toggle, int suits, bool on, StartDialog::Nodes& marks) {
  constexpr const char* kPips[] = {"spade", "heart", "club", "diamond"};
  // The segments' outer shapes suit a row of four. When fewer suits are offered, StartDialog gives
  // the last visible toggle the sprites of the fourth.
  const char* shape = suits == 1 ? "first" : suits == Spider::kSuitCount ? "last" : "middle";
  Node& face = kit::Picture(toggle, place::Fill(), fmt::format("start/segment_{}", shape),
                            on ? theme::kAction : theme::kPaperShade)
                   .node();
  Node& pips = kit::Row(face, place::AlongTop(26, 11), 0);
  for (int i = 0; i < suits; ++i) {
    const std::string pip =
        on ? fmt::format("particles/{}", kPips[i]) : fmt::format("faces/1/pip_large_{}", i + 1);
    marks.push_back(kit::Picture(pips, place::Sized(26, 26), pip).node());
  }
  // Worked out once, at the first face, and used by all eight, so that the names come out alike in
  // size. The terms must match the keys that SuitsName builds.
  static const kit::SharedTerms kNames = kit::ShareSize({"1 Suit", "2 Suit", "3 Suit", "4 Suit"});
  marks.push_back(kit::Label(face, place::AlongBottom(32, 7, theme::kGrid),
                             {.text = spider_variant::SuitsName(suits),
                              .size = theme::kSmallText,
                              .color = on ? kWhite : theme::kInk,
                              .bold = true,
                              .shared = kNames})
                      .node());
  return face;
}

void AddSuitChoice(Node& page, View& view) {
  constexpr const char* kNames[] = {"OneSuit", "TwoSuits", "ThreeSuits", "FourSuits"};
  constexpr Place kRow = place::AlongTop(80, 248);
  AddHeading(page, 212, "Suits");
  Node& row = kit::Row(page, kRow, 2);
  auto& group = row.Add<ToggleGroup>();
  for (int suits = 1; suits <= Spider::kSuitCount; ++suits) {
    auto& toggle = kit::Group(row, place::Sized(122, 80), kNames[suits - 1]).Add<Toggle>();
    // Only the marks of the unchecked faces are collected for greying. A new player's one-suit
    // toggle is checked and so shows its other face, which keeps its full colour; this list is
    // thrown away.
    StartDialog::Nodes neverGrey;
    Node& off = AddSuitFace(toggle.node(), suits, false, view.m_listGreyElements);
    Node& on = AddSuitFace(toggle.node(), suits, true, neverGrey);
    auto& faces = toggle.node().Add<UIToggleExt>(off, on);
    toggle.look = [&faces](bool isOn) { faces.OnValueChanged(isOn); };
    toggle.dimWhenNotInteractable = false;
    toggle.SetGroup(group);
    view.m_listSuitDifficultyToggles.push_back(toggle);
  }

  // It takes the same place as the row of toggles, because StartDialog shows one or the other.
  view.m_textSingleSuit = kit::Label(page, kRow, {.term = "1 Suit", .bold = true});
  kit::Outline(view.m_textSingleSuit->node(), place::Fill(), theme::kRule, theme::kButtonCorner);
  kit::Picture(view.m_textSingleSuit->node(), place::Left(44, 0, 36, 36), "particles/spade",
               theme::kInk);
}

void AddDifficultyChoice(Node& page, View& view) {
  AddHeading(page, 340, "Difficulty");
  Node& row = kit::Row(page, place::AlongTop(124, 376), theme::kGrid);
  auto& group = row.Add<ToggleGroup>();
  // Four tiles are built though at most three show at once. StartDialog also takes the number of
  // finished-run cards from this count.
  for (int index = 0; index < spider_variant::kSequenceIndexes; ++index) {
    Node& tile = kit::Group(row, place::Sized(160, 124), fmt::format("Difficulty{}", index));
    Image& face = kit::Box(tile, place::Fill(), theme::kPaperShade, theme::kButtonCorner);
    // The cards come much reduced; the row enlarges and overlaps them.
    Node& runs = kit::Row(tile, place::Top(0, -44, 0, 0), -kCardWidth + 9);
    // A card ends up at 0.4 * 2.2 = 0.88 of its size, 38.7 wide instead of 44. The gap of -35 sets
    // cards 9 apart, 19.8 after scaling, so six runs take about 138 of the tile's 160.
    runs.SetScale(2.2f);
    Text& label = kit::Label(tile, place::AlongBottom(36, 8, 8), {.bold = true});
    // StartDialog finds the label by this name when it fills in the difficulty.
    label.node().name = "Text";

    // Chosen as the kit's tabs and the suits are: white words on its green.
    auto& toggle = tile.Add<Toggle>();
    toggle.look = [&face, &label](bool on) {
      face.color = on ? theme::kAction : theme::kPaperShade;
      label.color = (on ? kWhite : theme::kInk).WithAlpha(label.color.a);  // a locked tile's grey
    };
    toggle.dimWhenNotInteractable = false;
    toggle.SetGroup(group);
    // Toggles and card areas are added in step, because the previews use one index for both lists.
    view.m_listSeqDifficultyToggles.push_back(toggle);
    view.m_listSeqCardArea.push_back(runs);
    if (index >= StartDialog::kNewPlayerSequenceChoices) {
      view.m_listGreyElements.push_back(label.node());
    }
  }
}

void AddSolitaireTable(Node& page, View& view) {
  constexpr int kColumns = 7, kFoundations = 4;
  // Whole-number division gives 7 / 2 = 3, so column 3 is at 0 and the outer ones at -150 and 150,
  // or 195 either way once the table is scaled by 1.3.
  const auto columnX = [](int column) { return 50.f * (column - kColumns / 2); };
  // Seven columns leave room to draw everything larger than Spider's ten.
  Node& table = kit::Group(AddFelt(page, 264), place::Top(0, 0, 0, 0));
  table.SetScale(1.3f);
  constexpr float kTopY = -44;
  const Vec2 size = CardPlace(0, 0, kCardWidth).sizeDelta;
  for (int i = 0; i < kFoundations; ++i) {
    kit::Box(table, place::Top(columnX(i), kTopY, size.x, size.y), theme::kFeltDark.WithAlpha(0.5f),
             4);
  }
  // The drawn cards overlap at x 50, 72 and 94, clear of the face-down card at 150. Slot 0 stays
  // visible when one card is drawn; StartDialog hides the other two.
  for (int i = 0; i < std::ssize(view.m_goSolitaireExCards); ++i) {
    view.m_goSolitaireExCards[i] = AddPile(table, {columnX(kFoundations) + 22 * i, kTopY}, 0, {});
  }
  AddPile(table, {columnX(kColumns - 1), kTopY}, 1, {});
  for (int i = 0; i < kColumns; ++i) {
    // Column i has i face-down cards with the slot after them, as in a Solitaire deal: none in the
    // first, six in the last, whose slot is at -116 - 6 * 7 = -158.
    view.m_goSolitaireTableCards.push_back(AddPile(table, {columnX(i), -116}, i, {0, -7}));
  }
}

void AddDrawChoice(Node& page, View& view) {
  AddHeading(page, 276, "Cards drawn");
  const auto choices =
      AddTabBar(page, place::AlongTop(80, 312),
                {{{.name = "DrawOne", .term = "1 Card"}, {.name = "DrawThree", .term = "3 Cards"}}},
                view.m_lookDraw);
  view.m_buttonDrawOne = *choices[0];
  view.m_buttonDrawThree = *choices[1];

  Node& note =
      kit::Box(page, place::AlongTop(100, 408), theme::kPaperShade, theme::kButtonCorner).node();
  view.m_textDrawTitle =
      kit::Label(note, place::Left(72, 0, 120, 84), {.color = theme::kInk, .bold = true});
  view.m_textDrawContent = kit::Label(note, place::Fill(144, 6, 12, 6),
                                      {.size = theme::kSmallText, .align = TextAlign::Left});
}

}  // namespace

Node& BuildStartDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "StartDialog", .title = "New Game"});
  View view;
  view.m_buttonClose = frame.close;
  view.m_prefabThumbnailCard = [](Node& slot) -> Node& {
    return BuildStartThumbnailCard(slot, CardPlace(0, 0, kCardWidth)).node();
  };
  AddTabs(frame.body, view);
  Node& pages = kit::Group(frame.body, place::Wide(kPageHeight));

  view.m_goSpiderMode = kit::Group(pages, place::Fill(), "SpiderPage");
  AddSpiderTable(*view.m_goSpiderMode, view);
  AddSuitChoice(*view.m_goSpiderMode, view);
  AddDifficultyChoice(*view.m_goSpiderMode, view);
  view.m_buttonStartSpider = AddPlayButton(*view.m_goSpiderMode);

  view.m_goSolitaireMode = kit::Group(pages, place::Fill(), "SolitairePage");
  AddSolitaireTable(*view.m_goSolitaireMode, view);
  AddDrawChoice(*view.m_goSolitaireMode, view);
  view.m_buttonStartSolitaire = AddPlayButton(*view.m_goSolitaireMode);

  // The view is moved into the component, so everything it refers to must have been built and
  // entered by now.
  frame.root.Add<StartDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
