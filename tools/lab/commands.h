#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace patience::lab {

/// What all of the lab's commands take. Each command answers the program's exit status.
struct CommonOptions {
  std::vector<std::string> gameArgs;
  std::uint64_t seed = 1;
};

struct GalleryOptions {
  std::string folder;
  std::string language = "English";
  std::string only;        // just the pictures whose name holds this
  bool checkOnly = false;  // nothing is rendered or written
};

struct MonkeyOptions {
  long actions = 1000;
  std::string shot;    // where the picture of a failure goes, if anywhere
  bool trace = false;  // each action and the screens after it, on standard error
};

int Drive(const CommonOptions& common, std::istream& in, std::ostream& out);
int Gallery(const CommonOptions& common, const GalleryOptions& options);
int PlayAtRandom(const CommonOptions& common, const MonkeyOptions& options);
int Bench(const CommonOptions& common);
int KillAtRandom(const CommonOptions& common, int rounds);
int Kit(const CommonOptions& common);

}  // namespace patience::lab
