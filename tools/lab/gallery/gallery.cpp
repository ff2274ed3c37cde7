/*
 * Draws the exhibits one after another and reports what is wrong on them. Gallery picks those
 * whose name contains the asked text; Draw starts a game for each, sets the language, arranges the
 * screen, saves the picture unless only a check is asked for, and collects the faults. Arranging
 * comes before the search for faults, since the search reads what is on screen at that moment.
 * Faults are printed and counted as they are reported, and the counts decide the exit code.
 */
#include <filesystem>
#include <set>

#include "engine/ui/text.h"
#include "framework/ui_class_name.h"
#include "lab/commands.h"
#include "lab/gallery/exhibits.h"
#include "lab/gallery/label_room.h"
#include "services/bridge/wn_jni.h"

namespace patience::lab {
namespace {

std::vector<Exhibit> AllExhibits() {
  std::vector<Exhibit> all;
  for (const auto list :
       {ShellExhibits, SpiderExhibits, SolitaireExhibits, FlowExhibits, StartExhibits,
        DailyExhibits, OfferExhibits, TaskExhibits, CollectionExhibits}) {
    std::ranges::move(list(), std::back_inserter(all));
  }
  return all;
}

/// Asks the host only while a banner is up: some exhibits are drawn without a host.
bool IsUnderTheBanner(const SeenText& seen) {
  // With a screen 1920 high and a banner of 100, text counts as covered once its bottom passes
  // 1821, so one pixel of overlap is allowed.
  return WnJni::banner->visible && seen.screen != "Host" &&
         seen.bottom > Screen::Size().y - WnJni_Android::GetAdHeight() + 1;
}

std::set<std::string> FaultsOnScreen(Driver& driver) {
  // A set, so the same fault found on several labels with equal text is reported once.
  std::set<std::string> faults;
  for (const auto& text : driver.TakeExceptions()) faults.insert("exception: " + text);
  for (const auto& term : Languages().MissingTerms()) faults.insert("missing term: " + term);
  for (const auto& name : Sprite::Missing()) faults.insert("missing picture: " + name);
  for (const SeenText& seen : VisibleTexts()) {
    if (IsUnderTheBanner(seen)) faults.insert("text under the banner: " + seen.text);
    if (seen.component->HasMissingGlyph()) faults.insert("missing glyph: " + seen.text);
    if (seen.component->Overflows()) faults.insert("text leaves its box: " + seen.text);
  }
  for (std::string& fault : LabelRoomFaults()) faults.insert(std::move(fault));
  return faults;
}

/// Each exhibit begins as a fresh install does, so one that is given a data folder gets one of its
/// own inside it, which a later run starts afresh: on a shared one, the boxes and coins of the
/// exhibits before it would change what it shows.
std::vector<std::string> WithFolderOfItsOwn(std::vector<std::string> args, const Exhibit& exhibit) {
  const std::string option = "--data-dir", joined = option + "=";
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    std::filesystem::path folder;
    if (*arg == option && arg + 1 != args.end()) {
      // Copied out before the erase, which invalidates arg.
      folder = *(arg + 1);
      args.erase(arg, arg + 2);
    } else if (arg->starts_with(joined)) {
      folder = arg->substr(joined.size());
      args.erase(arg);
    } else {
      continue;
    }
    const std::filesystem::path own = folder / exhibit.name;
    std::filesystem::remove_all(own);
    // Both spellings end up as two arguments at the end: --data-dir=out becomes --data-dir and
    // out/screens/TopPanel for that exhibit. The insert may invalidate arg too, so the loop must
    // not go on after it.
    args.insert(args.end(), {option, own.string()});
    return args;
  }
  return args;
}

std::set<std::string> Draw(const Exhibit& exhibit, const CommonOptions& common,
                           const GalleryOptions& options) {
  auto args = WithFolderOfItsOwn(common.gameArgs, exhibit);
  // A flow given in the arguments wins over the exhibit's own.
  if (std::ranges::count(args, "--flow") == 0) args.insert(args.end(), {"--flow", exhibit.flow});
  Driver driver(args, common.seed);
  // This throws outside the try below, so an unknown language ends the run, while an exhibit that
  // fails to arrange becomes one fault and the next is drawn.
  if (std::ranges::count(Languages().Languages(), options.language) == 0) {
    throw std::invalid_argument("unknown language " + options.language);
  }
  Languages().SetLanguage(options.language);
  try {
    exhibit.arrange(driver);
    if (!options.checkOnly) {
      WritePng(exhibit.picture ? exhibit.picture(driver) : driver.Picture(),
               std::filesystem::path(options.folder) / (exhibit.name + ".png"));
    }
  } catch (const std::exception& error) {
    return {error.what()};
  }
  return FaultsOnScreen(driver);
}

std::vector<std::string> ScreensWithoutExhibit(const std::vector<Exhibit>& exhibits) {
  using Id = Halvo::eUIClassName;
  std::vector<std::string> missing;
  for (int number = 1; number < static_cast<int>(Id::END); ++number) {
    const auto id = static_cast<Id>(number);
    // This one has no template.
    if (NameOf(id).empty() || id == Id::TutorialDoneDialog) continue;
    const std::string name = fmt::format("screens/{}", NameOf(id));
    // The name must match in full: screens/TopPanel-classic does not count for TopPanel.
    if (std::ranges::count(exhibits, name, &Exhibit::name) == 0) missing.push_back(name);
  }
  return missing;
}

}  // namespace

int Gallery(const CommonOptions& common, const GalleryOptions& options) {
  const auto exhibits = AllExhibits();
  int pictures = 0, faults = 0;
  const auto report = [&](const std::string& name, const std::string& fault) {
    fmt::print("{}: {}\n", name, fault);
    ++faults;
  };
  for (const Exhibit& exhibit : exhibits) {
    // An empty text is found at position 0 of any name, so without a filter all exhibits are
    // drawn.
    if (exhibit.name.find(options.only) == std::string::npos) continue;
    ++pictures;
    for (const std::string& fault : Draw(exhibit, common, options)) report(exhibit.name, fault);
  }
  if (options.only.empty()) {
    for (const std::string& name : ScreensWithoutExhibit(exhibits)) report(name, "no picture");
  }
  fmt::print("{} pictures, {} faults\n", pictures, faults);
  // A filter that matches no exhibit fails too.
  return pictures > 0 && faults == 0 ? 0 : 1;
}

}  // namespace patience::lab
