/*
 * Builds the settings as a page or as a dialog. Both go through AddContent, which fills one
 * scrolling column section by section and collects in a View the parts that SettingPanel works
 * with. Each builder completes its frame's own details and adds SettingPanel last, because the
 * component takes a copy of the View and would not see later changes to it.
 */
#include "services/ads/banners/fix_banner.h"
#include "tasks/settings/notification_settings.h"
#include "tasks/settings/setting_panel.h"
#include "tasks/settings/setting_rows.h"

namespace patience {
namespace {

using View = SettingPanel::View;

// The dialog's width less its padding on both sides. The page uses it too, so rows are equally
// wide in both.
constexpr float kRowWidth = setting_rows::kDialogWidth - 2 * theme::kDialogPadding;

Button& AddLink(Node& column, const kit::RowOptions& options) {
  const auto row = kit::ListRow(column, options);
  kit::LabelOf(row.button).node().SetOffsets({56, 4}, {-40, -4});  // no value takes its room
  return row.button;
}

/// A column under a line, with a caption on it when there is a term.
Node& AddSection(Node& content, const std::string& term = {}) {
  Node& section = kit::Column(content, place::Wide(0), 0);
  // Without a term the heading is 16 high and holds a line. With one it is 44 high and holds a
  // band of 36, which leaves 8 over.
  Node& heading = kit::Group(section, place::Wide(term.empty() ? 16 : 44));
  if (term.empty()) {
    kit::Divider(heading);
  } else {
    Node& band = kit::Box(heading, place::Wide(36), theme::kPaperShade, 12).node();
    kit::Label(band, place::Fill(8, 0, 8, 0),
               {.term = term, .size = theme::kSmallText, .color = theme::kQuietInk, .bold = true});
  }
  return section;
}

void AddPlayerRows(Node& section, View& view) {
  const auto name = kit::ListRow(section, {"Name", "Name", "name"});
  // The player types this text, so markup in it must not be interpreted, and a long name must not
  // break into a second line.
  name.value.rich = name.value.wrap = false;
  view.m_buttonName = name.button;
  view.m_textName = name.value;
  const auto language = kit::ListRow(section, {"Language", "Language", "language"});
  view.m_buttonLanguage = language.button;
  // The title is kept as well as the value, because RefreshLanguages writes both.
  view.m_textLanguageTitle = kit::LabelOf(language.button);
  view.m_textLanguageName = language.value;
}

void AddSpiderRows(Node& section, View& view) {
  view.m_buttonRule = AddLink(section, {"Rules", "Rules", "rules"});
  view.m_buttonScoreRule = AddLink(section, {"Scoring", "Scoring", "score"});
  view.m_buttonStat = AddLink(section, {"Statistics", "Statistics", "statistics"});
}

void AddSolitaireRows(Node& section, View& view) {
  view.m_togglesDrawOption =
      setting_rows::AddChoice(
          section, {.term = "Cards drawn", .icon = "cards"},
          {{.name = "DrawOne", .text = "1"}, {.name = "DrawThree", .text = "3"}})
          .toggles;
  view.m_buttonSolitaireGameRule = AddLink(section, {"SolitaireRules", "Rules", "rules"});
  view.m_buttonSolitaireScoreRule = AddLink(section, {"SolitaireScoring", "Scoring", "score"});
  view.m_buttonSolitaireStat =
      AddLink(section, {"SolitaireStatistics", "Statistics", "statistics"});
  // Both lists hold the whole section, so either reason for hiding it takes the heading and all
  // its rows away together.
  view.m_goSolitaireSettings = view.m_goSolitaires = {section};
}

NotificationSettings& AddNotifications(Node& section) {
  constexpr float kHeight = NotificationSettings::kRowHeight;
  constexpr float kIndent = 56;
  // Starts one row high, which is its folded state; RefreshNotification sets the height from then
  // on.
  Node& block = kit::Group(section, place::Wide(kHeight), "Notifications");
  const auto add = [&](int line, const kit::RowOptions& options) -> Button& {
    Button& row = setting_rows::AddSwitch(block, options);
    kit::Put(row.node(), place::AlongTop(kHeight, line * kHeight));
    // Only the left edge of the two kinds moves in, which sets them below the master switch; their
    // right edges stay in line with it.
    if (line > 0)
      row.node().SetOffsets(row.node().OffsetMin() + Vec2(kIndent, 0), row.node().OffsetMax());
    return row;
  };
  return section.Add<NotificationSettings>(NotificationSettings::View{
      .m_goNotification = block,
      .m_buttonBase = add(0, {"Notifications", "Notifications", "bell"}),
      .m_buttonReward = add(1, {"RewardReminders", "Reward reminders"}),
      .m_buttonCommon = add(2, {"PlayReminders", "Play reminders"}),
  });
}

void AddServiceRows(Node& section, View& view) {
  view.m_notifications = AddNotifications(section);
  view.m_buttonShowRate = AddLink(section, {"Rate", "Rate Us", "rate"});
  view.m_buttonShowContact = AddLink(section, {"Feedback", "Feedback", "mail"});
  view.m_buttonPrivacyPolicy = AddLink(section, {"PrivacyPolicy", "Privacy Policy", "privacy"});
}

// The content is measured once, so the two rows that the notification block can gain later push
// this out of reach, and no button.
void AddTailpiece(Node& content) {
  // Unfolding takes the block from 65 to 195, and the 130 between them is the height of this row.
  Node& row = kit::Row(content, place::Wide(2 * NotificationSettings::kRowHeight));
  for (const char* suit : {"spade", "heart", "club", "diamond"}) {
    kit::Picture(row, place::Sized(32, 32), fmt::format("particles/{}", suit), theme::kRule);
  }
}

View AddContent(ScrollView& scroll) {
  Node& content = *scroll.content;
  // With both anchors at the centre the column does not stretch with the scroll view, so the size
  // set next is its actual width.
  content.anchorMin.x = content.anchorMax.x = content.pivot.x = 0.5f;
  content.sizeDelta.x = kRowWidth;
  content.Add<StackLayout>(StackLayout::Axis::Vertical).pack = StackLayout::Pack::Start;

  // The order of these calls is the order of the rows on the screen, and the tailpiece has to
  // remain the last.
  const auto suits = setting_rows::AddSuits(content);
  View view{.m_rtMainContent = content,
            .m_goSuitSetting = suits.row,
            .m_togglesSuitCount = suits.toggles};
  setting_rows::AddTableSettings(content);
  AddPlayerRows(AddSection(content), view);
  AddSpiderRows(AddSection(content, "Spider"), view);
  AddSolitaireRows(AddSection(content, "Solitaire"), view);
  AddServiceRows(AddSection(content), view);
  AddTailpiece(content);
  return view;
}

}  // namespace

Node& BuildSettingPanel(Node& parent) {
  const auto page = kit::Page(parent, "SettingPanel");
  const View view = AddContent(kit::Scroll(page.body, place::Fill()));
  // Set before SettingPanel runs, whose ResetContentSize counts this padding in the height.
  view.m_rtMainContent->Require<StackLayout>().paddingStart = 2 * theme::kGrid;
  page.root.Add<FixBanner>();
  page.root.Add<SettingPanel>(view);
  return page.root;
}

Node& BuildSettingPanelAsDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "InGameSettingDialog",
                                          .title = "SettingPanel",
                                          .width = setting_rows::kDialogWidth});
  // Its edge cuts through a row, which shows that the list goes on.
  View view = AddContent(kit::Scroll(frame.body, place::Wide(836, -theme::kDialogPadding)));
  // The page leaves these two null, and SettingPanel tests each before using it.
  view.m_buttonClose = frame.close;
  view.sheet = frame.sheet;
  frame.root.Add<FixBanner>();
  frame.root.Add<SettingPanel>(view);
  return frame.root;
}

}  // namespace patience
