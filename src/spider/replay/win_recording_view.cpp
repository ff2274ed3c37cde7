/*
 * Builds the replay dialog as canvases of one sorting layer: the felt at -2, the table group at
 * -1, the cards from 0 and the bottom bar at 5000. The piles and the buttons are made first and
 * then handed to the WinRecording component, which is added to the dialog's root.
 */
#include "engine/ui/kit/kit.h"
#include "services/ads/banners/fix_banner.h"
#include "spider/replay/win_recording.h"

namespace patience::Spider {

Node& BuildWinRecordingDialog(Node& parent) {
  constexpr float kBarHeight = 112;
  constexpr int kOverCards = 5000;
  Node& root = kit::Group(parent, place::Fill(), "WinRecordingDialog");
  root.Add<Canvas>(SortingLayer::PopupLayer);
  // The cards take their own orders in the dialogs' layer, from 0, and the felt must not cover
  // them.
  Image& felt = kit::Picture(root, place::Fill(), "backgrounds/0");
  felt.fit = Image::Fit::Cover;
  felt.node().Add<Canvas>(SortingLayer::PopupLayer, -2);
  felt.node().Add<PointerArea>();
  Node& table = kit::Group(root, place::Fill(), "Table");
  table.Add<Canvas>(SortingLayer::PopupLayer, -1);
  const CardTable::Piles piles = BuildPiles(table);

  Node& header = kit::Box(root, place::AlongTop(theme::kTopBarHeight), theme::kBar).node();
  kit::Label(header, place::Wide(64, 96),
             {.term = "Replay", .size = theme::kTitleText, .color = kWhite, .bold = true});
  Node& bar = kit::Box(root, place::AlongBottom(kBarHeight), theme::kBar).node();
  bar.Add<Canvas>(SortingLayer::PopupLayer, kOverCards);
  bar.Add<FixBanner>();
  Node& row = kit::Row(bar, place::Fill(), 0);
  const auto button = [&](const char* name, const char* icon) -> Button& {
    return kit::BarButton(row, place::Sized(124, 96), name, icon, name);
  };
  // Braced initialisers run from left to right, so the buttons are created in the order written
  // here, which must also match the order of the fields in View.
  root.Add<WinRecording>(
      piles,
      WinRecording::View{button("Quit", "quit"), button("Next", "skip"), button("Slow", "clock"),
                         button("Normal", "play"), button("Fast", "speed")});
  return root;
}

}  // namespace patience::Spider
