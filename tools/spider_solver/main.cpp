// spider-deals FOLDER: writes Spider's deal lists and the replay script into the folder of deals.
// The result depends on nothing but the rules, so it is the same on every run.
#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "spider/rules/deal/deal.h"
#include "spider_solver/casual_player.h"

namespace patience::Spider {
namespace {

bool IsWonCasually(int number, DealShape shape, std::size_t mostSteps = SIZE_MAX) {
  const Board board = Opened(MakeDeal(number, 1, shape));
  const auto solution = PlayCasually(board);
  return solution && solution->size() <= mostSteps && Wins(board, *solution);
}

bool IsSolved(int number, int suits) {
  constexpr int kMaxPositions = 40'000;
  const Board board = Opened(MakeDeal(number, suits));
  const auto solution = Solve(board, kMaxPositions);
  return solution && Wins(board, *solution);
}

// The casual player wins it with one suit: briskly as a full game, and in every shape of the older
// flow too.
bool IsEasy(int number) {
  constexpr std::size_t kBriskGame = 110;
  return IsWonCasually(number, {}, kBriskGame) &&
         std::ranges::all_of(std::array{-1, 0, 1, 2}, [&](int difficulty) {
           return IsWonCasually(number, OlderFlowShape(difficulty, 1));
         });
}

// Normal deals take some thought with one suit; hard ones can also be won with two.
bool IsNormal(int number) { return !IsWonCasually(number, {}) && IsSolved(number, 1); }
bool IsHard(int number) { return IsNormal(number) && IsSolved(number, 2); }

constexpr struct {
  const char* file;
  int firstNumber;
  std::size_t size;
  bool (*fits)(int number);
} kLists[] = {
    {"SpiderDeals/SpiderEasy.txt", 10'000, 500, IsEasy},
    {"SpiderDeals/SpiderNormal.txt", 100'000, 20, IsNormal},
    {"SpiderDeals/SpiderHard.txt", 200'000, 20, IsHard},
};

// The game splits these files at the commas, so they end without a line break.
void Write(const std::filesystem::path& file, const std::vector<std::string>& entries) {
  std::filesystem::create_directories(file.parent_path());
  auto out = fmt::output_file(file.string());
  out.print("{}", fmt::join(entries, ","));
  out.close();
}

void WriteLists(const std::filesystem::path& folder) {
  for (const auto& list : kLists) {
    std::vector<std::string> numbers;
    int number = list.firstNumber;
    for (; numbers.size() < list.size; ++number) {
      if (list.fits(number)) numbers.push_back(std::to_string(number));
    }
    Write(folder / list.file, numbers);
    fmt::print("{}: {} of {} deals tried\n", list.file, list.size, number - list.firstNumber);
  }
}

void WriteReplayScript(const std::filesystem::path& folder) {
  Board board = Opened(MakeClassicDeal(kRecordedDeal, 1));
  const auto solution = Solve(board);
  if (!solution) throw std::runtime_error("the recorded deal was not solved");
  std::vector<std::string> script;
  for (const Step& step : *solution) {
    script.push_back(step.Text());
    // A pause lets a completed run leave before the next step.
    if (PlayStep(board, step).size() > 1) script.push_back(Step{Step::Kind::Pause}.Text());
  }
  Write(folder / fmt::format("{}.txt", kRecordedDeal), script);
  fmt::print("{}.txt: {} steps\n", kRecordedDeal, script.size());
}

}  // namespace
}  // namespace patience::Spider

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: spider-deals FOLDER\n");
    return 2;
  }
  try {
    patience::Spider::WriteReplayScript(argv[1]);
    patience::Spider::WriteLists(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "spider-deals: {}\n", error.what());
    return 1;
  }
}
