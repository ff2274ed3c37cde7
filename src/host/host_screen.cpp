/*
 * Builds the host's own interface from kit parts: notices, the consent question, the card of a
 * full-screen ad and the strips for banners. All of it hangs from one root canvas, which `Root`
 * makes on first use, so no set-up call is needed. Notices and the question are tracked here
 * through `Ref`s, while cards and strips are handed to the caller to destroy. `Update` has to be
 * called regularly, since it is what ends the timed notices.
 */
#include "host/host_screen.h"

#include <limits>

#include "engine/ui/kit/kit.h"

namespace patience {
namespace {

constexpr SortingLayer kLayer = SortingLayer::Host;
// From back to front within the host's layer: the strips lie on the root canvas itself, and
// notices show even over a card or a question.
enum Order { kStripOrder, kCardOrder, kQuestionOrder, kNoticeOrder };

constexpr double kNoticeSeconds = 3.5;

}  // namespace

Node& HostScreen::Root() {
  if (!m_root) {
    m_root = AddRootCanvas("Host", kLayer, kStripOrder);
    m_root->KeepAcrossScenes();
    m_noticeColumn =
        kit::Column(*m_root, place::Top(0, -120, theme::kDialogWidth, 0), theme::kGrid);
    // The column is made with no height and held by its upper edge, so it grows downwards as
    // notices are added.
    m_noticeColumn->pivot.y = 1;
    m_noticeColumn->Add<Canvas>(kLayer, kNoticeOrder);
  }
  return *m_root;
}

void HostScreen::ShowNotice(const std::string& text, bool stays) {
  // A text that is already on the screen is not added again, and the repeat does not lengthen its
  // time. Once its node is gone, the same text can show anew.
  const auto showsIt = [&](const Notice& notice) { return notice.node && notice.text == text; };
  if (std::ranges::any_of(m_notices, showsIt)) return;

  // Called for its side effect: `m_noticeColumn` is unset until the root has been made.
  Root();
  Node& sheet = kit::Sheet(*m_noticeColumn, place::Wide(stays ? 136 : 88), theme::kButtonCorner);
  sheet.name = "HostNotice";
  kit::Icon(sheet, place::Left(44, 0, 40, 40), stays ? "warning" : "info",
            stays ? theme::kRed : theme::kAction);
  kit::Label(sheet, place::Fill(80, 8, stays ? 80 : 24, 8),
             {.text = text, .size = theme::kSmallText, .align = TextAlign::Left});
  if (stays) {
    kit::IconButton(sheet, place::Right(-44, 0, 64, 64), "Close", "close", theme::kQuietInk)
        .onClick.Add(&sheet, &Node::Destroy);
  }
  // Without an `until`, `Update` never times the notice out. Otherwise, one shown at second 10
  // goes at the first update from 13.5 on.
  m_notices.push_back(
      {sheet, text, stays ? std::nullopt : std::optional(Time::RealNow() + kNoticeSeconds)});
}

void HostScreen::Update() {
  for (const Notice& notice : m_notices) {
    // Destroying at once empties the `Ref`, so the sweep below drops the entry in the same call.
    // The sweep also drops notices that the player has closed.
    if (notice.node && notice.until && Time::RealNow() >= *notice.until) notice.node->DestroyNow();
  }
  std::erase_if(m_notices, [](const Notice& notice) { return !notice.node; });
}

void HostScreen::AskConsent(std::function<void(bool)> answer) {
  // While a question is up, a further call does nothing, and its `answer` is never run.
  if (m_question) return;
  const auto frame = kit::Dialog(Root(), {.name = "HostConsent",
                                          .title = "HostConsentTitle",
                                          .layer = kLayer,
                                          .order = kQuestionOrder});
  m_question = frame.root;
  // Hidden because only the two footer buttons are wired to `answer`.
  frame.close.node().SetActive(false);
  kit::Paragraph(frame.body, {.term = "HostConsentText"});
  const auto addChoice = [&](const kit::ButtonOptions& options, bool consent) {
    kit::TextButton(frame.footer, kit::FooterButton(2), options)
        .onClick.Add(this, [this, answer, consent] {
          m_question->Destroy();
          answer(consent);
        });
  };
  addChoice({.name = "Decline", .term = "HostDecline", .style = kit::Style::Plain}, false);
  addChoice({.name = "Accept", .term = "HostAccept"}, true);
}

// Both references in the result belong to one tree, so destroying `root` ends `progress` too. The
// close button only runs `close`; taking the card away is left to the caller.
HostScreen::AdCard HostScreen::ShowAdCard(bool rewarded, Action close) {
  Node& root = kit::Box(Root(), place::Fill(), theme::kFeltDark).node();
  root.name = "HostAd";
  root.Add<Canvas>(kLayer, kCardOrder);
  root.Add<PointerArea>();
  kit::IconButton(root, place::TopRight(-56, -56, 64, 64), "Close", "close")
      .onClick.Add(this, std::move(close));

  Node& sheet = kit::Sheet(root, place::Sized(theme::kDialogWidth, 536));
  const Color accent = rewarded ? theme::kVideo : theme::kAction;
  Node& picture =
      kit::Box(sheet, place::AlongTop(256, 32, 32), accent, theme::kButtonCorner).node();
  kit::Icon(picture, place::Sized(128, 128), rewarded ? "video" : "cards");
  kit::Label(sheet, place::AlongTop(56, 304, 32),
             {.term = rewarded ? "HostVideoTitle" : "HostAdTitle",
              .size = theme::kTitleText,
              .bold = true});
  kit::Label(sheet, place::AlongTop(96, 364, 32),
             {.term = rewarded ? "HostVideoText" : "HostAdText", .color = theme::kQuietInk});
  return {root, kit::ProgressBar(sheet, place::AlongBottom(16, 40, 32), accent)};
}

Node& HostScreen::DrawStrip(Node& parent, const Rect& area, std::string name) {
  // Pixels become fractions of the screen: on one of 640 by 1066, a strip 72 high along the foot
  // reaches from (0, 0) to about (1, 0.068).
  const Place place{area.Min() / Screen::Size(), area.Max() / Screen::Size()};
  Node& strip = kit::Box(parent, place, theme::kPaperShade).node();
  strip.name = std::move(name);
  kit::Outline(strip, place::Fill(6), theme::kRule, theme::kCardCorner, 2);
  kit::Label(strip, place::Fill(12),
             {.term = "HostAdTitle", .size = theme::kSmallText, .color = theme::kQuietInk});
  return strip;
}

Node& HostScreen::ShowAdStrip(const Rect& area) {
  Node& strip = DrawStrip(Root(), area, "HostBanner");
  strip.Add<PointerArea>();
  return strip;
}

// Beneath the game's pages and dialogs, though over its tables and bars: a page that hides the
// banner, as the shop does, reaches down into the place and must be seen there.
Node& HostScreen::ShowBannerSlot(const Rect& area) {
  Node& slot = DrawStrip(Root(), area, "HostBannerSlot");
  // A canvas of its own takes the slot out of the host's layer, although its node hangs from the
  // host's root.
  slot.Add<Canvas>(SortingLayer::Panel, std::numeric_limits<int>::min());
  return slot;
}

}  // namespace patience
