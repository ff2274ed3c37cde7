#include <fstream>
#include <thread>

#include "data/progress/data_manager.h"
#include "lab/child_process.h"
#include "lab/commands.h"
#include "lab/gallery/exhibits.h"
#include "lab/temp_folder.h"
#include "spider/rules/board/spider_info.h"

namespace patience::lab {
namespace {

constexpr int kFortune = 50'000'000;
constexpr int kRoundsPerPlayer = 40;
constexpr int kLongestLifeMilliseconds = 250;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

int CardsBought() {
  int bought = 0;
  for (int id = 1; id <= 52; ++id)
    bought += Prefs().GetInt(fmt::format("keyCardGrade_{}", id), 1) - 1;
  return bought;
}

/// Moves, undoes and buys for ever. Before each purchase it notes in `ledger` what the books must
/// show before and after it; nothing else that it does pays or costs.
void PlayAndShop(Driver& driver, RandomSource& random, const std::filesystem::path& ledger) {
  driver.LaunchIntoGame();
  driver.Wait(3);
  while (driver.TakeExceptions().empty()) {
    for (int move = 0; move < 6; ++move) {
      const Piles piles = PilesInPlay();
      const SeenPile& pile = std::next(piles.begin(), random.Range(0, int(piles.size())))->second;
      driver.Tap(pile.cards.empty() ? pile.at : pile.cards.back().at);
      driver.Wait(0.8f);
      if (random.Value() < 0.5f) driver.TapButton("Undo");
      driver.Wait(0.5f);
    }
    const int coins = DataManager::S().CoinNum(),
              price = DataManager::S().GetBuyCardFrontNeedCoin();
    std::ofstream(ledger, std::ios::app)
        << fmt::format("{} {}\n", CardsBought() + 1, coins - price);
    for (const char* button : {"BagShop", "Buy", "Skip", "Skip", "Close"}) {
      driver.TapButton(button);
      driver.Wait(1);
    }
  }
}

void Inspect(Driver& driver, const std::filesystem::path& ledger) {
  const std::string saved = Prefs().GetString("SaveSpider");
  Require(saved.empty() || Spider::SpiderInfo::Parse(saved), "the saved game is broken: " + saved);

  std::map<int, int> coinsAfter{{0, kFortune}};
  std::ifstream lines(ledger);
  for (int bought, coins; lines >> bought >> coins;) coinsAfter.emplace(bought, coins);
  Require(coinsAfter[CardsBought()] == Prefs().GetInt("COIN"),
          fmt::format("{} cards bought, but {} coins", CardsBought(), Prefs().GetInt("COIN")));

  driver.LaunchIntoGame();
  driver.Wait(3);
  size_t cards = 0;
  for (const auto& [name, pile] : PilesInPlay()) cards += pile.cards.size();
  Require(cards == 104 && driver.TakeExceptions().empty(), "the next launch fails");
}

}  // namespace

int KillAtRandom(const CommonOptions& common, int rounds) {
  RandomSource random(common.seed);
  std::optional<TempFolder> folder;
  const auto ledger = [&] { return folder->Path() / "ledger"; };
  const auto start = [&](const std::function<void(Driver&)>& work) {
    const std::uint64_t seed = random.Next();
    return ChildProcess([&] {
      Driver driver({"--flow", "modern", "--data-dir", folder->Path() / "data"}, seed);
      work(driver);
    });
  };

  for (int round = 0; round < rounds; ++round) {
    if (round % kRoundsPerPlayer == 0) {
      folder.emplace();
      const auto settleIn = [](Driver& driver) {
        StoreSeasonedPlayer();
        LaunchQuietly(driver);
        driver.Quit();
        Prefs().SetInt("COIN", kFortune);
      };
      Require(start(settleIn).Succeeds(), "cannot set up a player");
    }
    const ChildProcess game = start([&](Driver& driver) { PlayAndShop(driver, random, ledger()); });
    std::this_thread::sleep_for(
        std::chrono::microseconds(random.Range(0, kLongestLifeMilliseconds * 1000)));
    if (!game.Kill() || !start([&](Driver& driver) { Inspect(driver, ledger()); }).Succeeds()) {
      fmt::print("seed {}, round {} failed\n", common.seed, round);
      return 1;
    }
  }
  const auto purchases = std::ranges::count(ReadWholeFile(ledger()).value_or(""), '\n');
  fmt::print("{} kills, nothing lost; the last player went to buy {} times\n", rounds, purchases);
  return 0;
}

}  // namespace patience::lab
