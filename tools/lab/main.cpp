/*
 * Parses the command line and hands over to one of the lab's commands, whose result becomes the
 * exit code. Options that the parser doesn't know are kept and passed on to the game. Help and
 * version texts leave through `app.exit`, and any other exception ends in a message on stderr and
 * exit code 2.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/host_options.h"
#include "lab/commands.h"

int main(int argc, char** argv) {
  using namespace patience::lab;
  CLI::App app("Plays Patience without a player. It also takes the game's options.",
               "patience-lab");
  // Subcommands copy these settings when they are added, so this line has to come before them.
  // Falling through lets `monkey --seed 5` reach the app's own option.
  app.allow_extras()->fallthrough()->require_subcommand(1);
  app.footer("The game's own options are listed by `patience --help`.");
  app.set_version_flag("--version", std::string("Patience ") + patience::HostOptions::kVersion);
  CommonOptions common;
  app.add_option("--seed", common.seed, "Seeds the random source");

  auto* drive = app.add_subcommand("drive", "Takes requests as JSON lines and answers each");

  auto* bench = app.add_subcommand("bench", "Measures the game in a window beside a bare loop");
  auto* kit = app.add_subcommand("kit", "Shows the widget kit in a window");

  MonkeyOptions play;
  auto* monkey = app.add_subcommand("monkey", "Plays at random, and fails on the first fault");
  monkey->add_option("--actions", play.actions, "How many");
  monkey->add_option("--shot", play.shot, "A PNG of the screen at a failure");
  monkey->add_flag("--trace", play.trace, "Each action and the screens after it, on stderr");

  int rounds = 100;
  auto* kill = app.add_subcommand("kill", "Kills the game at random moments, and checks its data");
  kill->add_option("--rounds", rounds, "How often");

  GalleryOptions pictures;
  auto* gallery = app.add_subcommand("gallery", "Draws every screen and item, and checks them");
  gallery->add_option("DIR", pictures.folder, "Where the pictures go")->required();
  gallery->add_option("--language", pictures.language, "By its English name");
  gallery->add_option("--only", pictures.only, "Just the pictures whose name holds this");
  gallery->add_flag("--check-only", pictures.checkOnly, "Checks without drawing the pictures");

  try {
    app.parse(argc, argv);
    // What is left over is known only after parsing; `true` also gathers what the subcommands
    // left.
    common.gameArgs = app.remaining(true);
    if (*drive) return Drive(common, std::cin, std::cout);
    if (*monkey) return PlayAtRandom(common, play);
    if (*bench) return Bench(common);
    if (*kill) return KillAtRandom(common, rounds);
    if (*kit) return Kit(common);
    // Exactly one subcommand is required, so with the others ruled out this must be the gallery.
    return Gallery(common, pictures);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "patience-lab: " << error.what() << '\n';
    return 2;
  }
}
