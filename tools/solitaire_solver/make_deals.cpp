// Writes easy.txt, win.txt and challenge.txt into the folder that it is given. Every deal is won
// drawing three, and so also drawing one. The output is the same on every run.

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

#include "solitaire/rules/deal.h"
#include "solitaire_solver/solver.h"

namespace patience::Solitaire {
namespace {

constexpr unsigned kSeed = 52;
constexpr int kDrawThree = 3;
constexpr size_t kEasyDeals = 200;
constexpr size_t kChallengeDeals = 12 * 31 + 1;  // a day's line is its month times its day
constexpr std::array<size_t, 4> kWinDealsByBand{300, 700, 700, 500};

// An easy deal is won by just following the hints, and seldom needs the waste turned back.
constexpr int kEasyRecyclesDrawingOne = 1;
constexpr int kEasyRecyclesDrawingThree = 3;

using Lines = std::vector<std::vector<int>>;

std::optional<int> SolutionLength(const Deal& deal) {
  const Board board = LayOut(deal);
  const auto solution = Solve(board, kDrawThree);
  if (!solution || !Wins(board, kDrawThree, *solution)) return std::nullopt;
  return static_cast<int>(solution->size());
}

bool HintsWin(const Deal& deal, int drawCount, int maxRecycles) {
  const auto steps = FollowHints(LayOut(deal), drawCount);
  return steps && std::ranges::count(*steps, kStock, &Move::to) <= maxRecycles;
}

bool IsEasy(const Deal& deal) {
  return HintsWin(deal, 1, kEasyRecyclesDrawingOne) &&
         HintsWin(deal, kDrawThree, kEasyRecyclesDrawingThree) &&
         SolutionLength(deal).value_or(INT_MAX) <= kDifficultyBounds.front();
}

bool IsWinnable(const Deal& deal) { return SolutionLength(deal).has_value(); }

Lines Collect(size_t count, bool (*wanted)(const Deal&), const Roll& roll) {
  Lines lines;
  while (lines.size() < count) {
    if (Deal deal = Shuffle(roll); wanted(deal)) lines.push_back(std::move(deal));
  }
  return lines;
}

Lines CollectByDifficulty(const Roll& roll) {
  Lines lines;
  for (auto missing = kWinDealsByBand; std::ranges::max(missing) > 0;) {
    Deal deal = Shuffle(roll);
    const auto length = SolutionLength(deal);
    if (!length) continue;
    const auto band = std::ranges::lower_bound(kDifficultyBounds, *length);
    size_t& missingInBand = missing[band - kDifficultyBounds.begin()];
    if (missingInBand == 0) continue;
    --missingInBand;
    deal.push_back(*length);
    lines.push_back(std::move(deal));
  }
  std::ranges::stable_sort(lines, {}, [](const auto& line) { return line.back(); });
  return lines;
}

bool Write(const std::filesystem::path& path, const Lines& lines) {
  std::ofstream file(path);
  for (const auto& line : lines) file << fmt::format("[{}]\n", fmt::join(line, ","));
  file.close();
  if (file) {
    fmt::print("{}: {} deals\n", path.string(), lines.size());
  } else {
    fmt::print(stderr, "cannot write {}\n", path.string());
  }
  return file.good();
}

bool MakeLists(const std::filesystem::path& folder) {
  // The generator's output is fixed by the standard; that of a distribution is not.
  std::mt19937 random(kSeed);
  const Roll roll = [&](int count) { return static_cast<int>(random() % count); };
  return Write(folder / "easy.txt", Collect(kEasyDeals, IsEasy, roll)) &&
         Write(folder / "challenge.txt", Collect(kChallengeDeals, IsWinnable, roll)) &&
         Write(folder / "win.txt", CollectByDifficulty(roll));
}

}  // namespace
}  // namespace patience::Solitaire

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: make-solitaire-deals FOLDER\n");
    return 2;
  }
  return patience::Solitaire::MakeLists(argv[1]) ? 0 : 1;
}
