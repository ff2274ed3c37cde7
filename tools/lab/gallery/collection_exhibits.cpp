/*
 * Lists the gallery's pictures of the shop, the bag and the things a player can collect.
 * ScreenExhibit covers screens of the running game, reached by launching it with a stored
 * collection and tapping buttons; AddItems covers single items laid out on a bare canvas without a
 * launch. Building the list renders nothing: each exhibit carries an arrange function that does
 * the work when it is called, and win animations bring their own picture function as well.
 */
#include "data/progress/data_manager.h"
#include "engine/ui/kit/kit.h"
#include "lab/gallery/exhibits.h"
#include "rewards/win_animations/win_animations.h"
#include "shell/cards/card_images.h"
#include "shell/cards/card_info.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

/// A player who has a little of everything, and something new.
void StoreCollector() {
  constexpr int kNormal = 1, kSelected = 2, kNew = 3;
  // Comes first, so that the settings below win wherever both write the same key.
  StoreSeasonedPlayer();
  Prefs().SetInt("GUIDESTEP", static_cast<int>(ConstData::eGuideStep::End));
  const auto store = [](std::string_view kind, int index, int status) {
    Prefs().SetInt(fmt::format("ShopItem_{}_{}", kind, index), status);
  };
  // Backgrounds 1 to 5 are normal and 6 is new; in the same way card back 9 is the new one.
  for (int index = 1; index <= 6; ++index) store("Background", index, index < 6 ? kNormal : kNew);
  for (int index = 1; index <= 9; ++index) store("CardBack", index, index < 9 ? kNormal : kNew);
  for (int index = 1; index <= 6; ++index) {
    // Selects animations 1 and 4, so more than one is selected at a time.
    store("WinAnimation", index, index % 3 == 1 ? kSelected : kNormal);
  }
  for (int id = 1; id <= DataManager::kDeckSize; ++id) {
    // Cards 1 to 12 get grade 4, except 4, 8 and 12; those and the rest of the deck get 3, which
    // makes a mixed deck.
    Prefs().SetInt(fmt::format("keyCardGrade_{}", id), id < 13 && id % 4 != 0 ? 4 : 3);
  }
  for (int index = 1; index <= 3; ++index)
    store("CardFace", index, index == 2 ? kSelected : kNormal);
}

/// A screen after some taps, each of which is given `seconds`.
Exhibit ScreenExhibit(std::string name, eUIClassName id, std::vector<std::string> taps = {},
                      float seconds = 0.5f) {
  // Decides both how the screen is opened and which flow it is shown in. An exhibit of another
  // panel must be added to this test, or it would be opened as a dialog.
  const bool isPanel = id == eUIClassName::ShopPanel || id == eUIClassName::BagPanel;
  // Captures by value, because it runs after this function and its parameters are gone.
  const auto arrange = [=](Driver& driver) {
    StoreCollector();
    LaunchQuietly(driver);
    isPanel ? UIMgr::current()->OpenUIPanel(id) : UIMgr::current()->OpenUIDialog(id);
    driver.Wait(1);
    for (const std::string& button : taps) {
      // A button that cannot be reached stops the exhibit, since the picture would otherwise show
      // the wrong screen under this name.
      if (!driver.TapButton(button)) throw std::runtime_error("cannot tap " + button);
      driver.Wait(seconds);
    }
  };
  return {"screens/" + name, arrange, isPanel ? "classic" : "modern"};
}

/// A bare table; the items need no game around them.
Node& Table(int background = 0) {
  Node& canvas = AddRootCanvas("Canvas", SortingLayer::Background);
  kit::Picture(canvas, place::Fill(), fmt::format("backgrounds/{}", background)).fit =
      Image::Fit::Cover;
  return canvas;
}

/// Some cards of each suit, in normal print above and in large print below.
void LayOutFaces(int grade) {
  constexpr int kRanks[] = {1, 7, 10, 11, 12, 13};
  Node& table = Table();
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Columns are suits, centred on the table at x = -210, -70, 70 and 210. The ranks shift by
      // one with each row, so every suit goes through all six: the first has 1, 7 and 10 in normal
      // print and 11, 12 and 13 in large.
      BuildCardImages(table, CardPlace((column - 1.5f) * 140, (2.5f - row) * 174, 120))
          .ShowFace({grade, static_cast<ConstData::eCardSuit>(column + 1),
                     kRanks[(row + column) % 6], row >= 3});
    }
  }
}

/// A table with fanned columns on it, as Spider shows them: in a fan only the card's top strip
/// shows, and it must read on every background.
void LayOutTable(int background) {
  constexpr int kColumns = 10, kCards = 6;
  constexpr float kWidth = 60, kPitch = 63, kFan = 31, kTop = 300;
  Node& table = Table(background);
  for (int column = 0; column < kColumns; ++column) {
    const float x = (column - (kColumns - 1) / 2.f) * kPitch;
    BuildCardImages(table, CardPlace(x, kTop, kWidth)).ShowBack(Sprite("backs/0"));
    for (int card = 0; card < kCards; ++card) {
      const auto suit = static_cast<ConstData::eCardSuit>((column + card) % 4 + 1);
      // Each card lies 31 below the one before, starting under the back. Ranks fall along a column
      // and wrap from 1 to 13: column 0 runs from 13 to 8, and the remainder keeps every rank
      // within 1 to 13.
      BuildCardImages(table, CardPlace(x, kTop - kFan * (card + 1), kWidth))
          .ShowFace({1, suit, 13 - (column * 2 + card) % 13, false});
    }
  }
}

/// Copies a picture into another at half its size.
void PasteHalved(const Bitmap& from, Bitmap& to, int left) {
  const auto quarter = [&](int x, int y) {
    // Divides all three colour channels by 4 at once; the mask removes the bits that the shift
    // pushes into the neighbouring channel. Four such quarters add up to at most 4 * 63 = 252 a
    // channel, so no sum carries over. White comes out as 252, a shade darker.
    return from.pixels[y * from.width + x] >> 2 & 0x3F3F3F;
  };
  // Each target pixel is the mean of a 2 by 2 block; an odd last row or column is left out. The
  // target must have room for the halved picture from `left` on.
  for (int y = 0; y < from.height / 2; ++y) {
    for (int x = 0; x < from.width / 2; ++x) {
      to.pixels[y * to.width + left + x] = 0xFF000000 + quarter(2 * x, 2 * y) +
                                           quarter(2 * x + 1, 2 * y) + quarter(2 * x, 2 * y + 1) +
                                           quarter(2 * x + 1, 2 * y + 1);
    }
  }
}

Bitmap StripOfFrames(Driver& driver) {
  constexpr int kFrames = 6;
  constexpr float kInterval = 0.7f;
  // Rounded down just as PasteHalved does, so the frames stand side by side without gaps. At a
  // screen width of 750 each takes 375, and the third starts at 750.
  const int width = Screen::Width() / 2;
  Bitmap strip(kFrames * width, Screen::Height() / 2);
  for (int frame = 0; frame < kFrames; ++frame) {
    // Waits before each picture, so the strip shows the animation from 0.7 to about 4.2 seconds.
    driver.Wait(kInterval);
    PasteHalved(driver.Picture(), strip, frame * width);
  }
  return strip;
}

void AddItems(std::vector<Exhibit>& all, std::string_view folder, int first, int count,
              void (*layOut)(int index), Bitmap (*picture)(Driver&) = nullptr) {
  for (int index = first; index < first + count; ++index) {
    const auto arrange = [=](Driver& driver) {
      layOut(index);
      driver.Frame();
    };
    // Two digits keep the names in numeric order when sorted: faces/02 comes before faces/10.
    all.push_back({fmt::format("{}/{:02}", folder, index), arrange, "modern", picture});
  }
}

}  // namespace

std::vector<Exhibit> CollectionExhibits() {
  using Id = eUIClassName;
  std::vector<Exhibit> all{
      ScreenExhibit("ShopPanel", Id::ShopPanel),
      ScreenExhibit("ShopPanel-animations", Id::ShopPanel, {"WinAnimations"}),
      ScreenExhibit("InGameShopDialog", Id::InGameShopDialog, {"PreviousGrade"}),
      ScreenExhibit("CardFaceNewCardCommingDialog", Id::InGameShopDialog, {"Buy"}, 2.3f),
      ScreenExhibit("BagPanel", Id::BagPanel),
      ScreenExhibit("BagPanel-faces", Id::BagPanel, {"CardFaces"}),
      ScreenExhibit("InGameBagDialog", Id::InGameBagDialog, {"CardBacks"}),
      ScreenExhibit("InGameBagDialog-animations", Id::InGameBagDialog, {"WinAnimations"}),
  };
  // Grades count from 1, while the backs, backgrounds and animations below count from 0.
  AddItems(all, "faces", 1, DataManager::kSupremeGrade, LayOutFaces);
  AddItems(all, "backs", 0, DataManager::kCardBackCount, [](int index) {
    kit::Picture(Table(), CardPlace(0, 0, 512), fmt::format("backs/{}", index));
  });
  AddItems(all, "backgrounds", 0, DataManager::kBackgroundCount, LayOutTable);
  const auto startWin = [](int index) {
    Table();
    Instantiate(WinAnimationTemplates().at(index));
  };
  // One picture would catch a single moment of an animation, hence the strip.
  AddItems(all, "wins", 0, ConstData::kWinAnimationCount, startWin, StripOfFrames);
  return all;
}

}  // namespace patience::lab
