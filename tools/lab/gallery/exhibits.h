#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lab/driver.h"

namespace patience::lab {

/// Gets a game that is not launched yet to where a picture shows something.
using Arrange = std::function<void(Driver&)>;

/// One picture of the gallery, taken in a fresh game of its own.
struct Exhibit {
  /// The file below the gallery's folder, without its ending: "screens/ResultDialog". A second
  /// picture of a screen adds a suffix: "screens/TopPanel-classic".
  std::string name;
  /// Gets a game that is not launched yet, and leaves it showing the exhibit.
  Arrange arrange;
  std::string flow = "modern";
  /// In place of a picture of the whole screen.
  std::function<Bitmap(Driver&)> picture;
};

/// Stores a player some days and wins into the game, who has no prompt or guide step coming.
void StoreSeasonedPlayer();
/// Stores the last signing: its day of the cycle, and 1 for a plain or 2 for a doubled reward.
void StoreSignIn(DateTime date, int cycleDay, int multiple);
/// Adds crowns for the first `count` days of a month; every fourth is a late one.
void StoreCrowns(int year, int month, int count);
/// Stores today's task progress, such as "2-1,3-finish-0".
void StoreDailyTasks(std::string_view list);
/// Launches, closes whatever prompts appear, and lets the table or the home screen come to rest.
void LaunchQuietly(Driver& driver);
/// The same without the launch, for after a game.
void ClosePrompts(Driver& driver);

std::vector<Exhibit> SpiderExhibits();
std::vector<Exhibit> SolitaireExhibits();
std::vector<Exhibit> FlowExhibits();
std::vector<Exhibit> StartExhibits();
std::vector<Exhibit> CollectionExhibits();
std::vector<Exhibit> DailyExhibits();
std::vector<Exhibit> OfferExhibits();
std::vector<Exhibit> TaskExhibits();
std::vector<Exhibit> ShellExhibits();

}  // namespace patience::lab
