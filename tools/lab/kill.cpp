/*
 * Checks that a game killed at a random moment loses neither its saved deal nor its purchases.
 * KillAtRandom sets up a player in a temporary folder, then in each round lets a child process
 * play and shop, kills it, and has a second child inspect the same folder. The ledger file carries
 * the expected balances between them, and SharedWord tells the parent what the victim was doing.
 * One player serves for a number of rounds, so damage that builds up can show as well.
 */
#include <sys/mman.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "data/progress/data_manager.h"
#include "lab/child_process.h"
#include "lab/commands.h"
#include "lab/gallery/exhibits.h"
#include "lab/spider_play.h"
#include "lab/temp_folder.h"
#include "spider/rules/board/spider_info.h"

namespace patience::lab {
namespace {

// Also the balance that Inspect expects of a player who has bought nothing, so settleIn must store
// this same amount.
constexpr int kFortune = 50'000'000;
constexpr int kRoundsPerPlayer = 40;
constexpr int kLongestLifeMilliseconds = 250;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

/// What the game was doing, as a killed process last told its parent.
enum class Doing { Launching, Playing, Shopping, Count };
// Indexed by Doing, so the order must match the enum's.
constexpr const char* kDoingNames[] = {"launching", "playing", "shopping"};

/// A word that a child process writes and its parent reads, in memory that the two share.
class SharedWord {
 public:
  SharedWord() {
    // MAP_SHARED lets a child's writes reach the parent; with a private mapping the parent would
    // read its own 0 for ever. The mapping must exist before the child starts.
    void* memory = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    m_word = new (memory) std::atomic<int>(0);
  }
  // A copy would unmap the same memory twice.
  SharedWord(const SharedWord&) = delete;
  ~SharedWord() { munmap(m_word, sizeof(std::atomic<int>)); }

  void Set(Doing doing) { m_word->store(int(doing)); }
  Doing Get() const { return Doing(m_word->load()); }

 private:
  std::atomic<int>* m_word;
};

// A card starts at grade 1, which is also the default for a missing key, so each grade above it
// counts as one purchase: a card at grade 3 adds two.
int CardsBought() {
  int bought = 0;
  for (int id = 1; id <= 52; ++id)
    bought += Prefs().GetInt(fmt::format("keyCardGrade_{}", id), 1) - 1;
  return bought;
}

/// Moves, undoes and buys for ever, telling `doing` which. Before each purchase it notes in
/// `ledger` what the books must show after it; nothing else that it does pays or costs. It ends by
/// itself, and so fails, when a purchase does not go through.
void PlayAndShop(Driver& driver, RandomSource& random, const std::filesystem::path& ledger,
                 SharedWord& doing) {
  doing.Set(Doing::Launching);
  driver.LaunchIntoGame();
  driver.Wait(3);
  for (;;) {
    doing.Set(Doing::Playing);
    for (int move = 0; move < 6; ++move) {
      const Piles piles = PilesInPlay();
      const SeenPile& pile = std::next(piles.begin(), random.Range(0, int(piles.size())))->second;
      // The last card is the top one, as piles list the bottom card first. An empty pile is tapped
      // at its own place.
      driver.Tap(pile.cards.empty() ? pile.at : pile.cards.back().at);
      driver.Wait(0.8f);
      if (random.Value() < 0.5f) driver.TapButton("Undo");
      driver.Wait(0.5f);
    }
    // A stray tap may have opened a dialog over the bar.
    for (int tries = 0; tries < 3 && !FindButton("BagShop") && driver.TapButton("Close"); ++tries)
      driver.Wait(0.5f);
    doing.Set(Doing::Shopping);
    // Worked out before buying, as the price is asked for now. With 50,000,000 coins, none bought
    // and a price of 500, the line reads "1 49999500".
    const int bought = CardsBought() + 1,
              coins = DataManager::S().CoinNum() - DataManager::S().GetBuyCardFrontNeedCoin();
    // The stream is a temporary that closes at the end of the statement, so the line has left the
    // process before the first tap. Were it written after the purchase, a kill in between would
    // leave a balance that the ledger does not know.
    std::ofstream(ledger, std::ios::app) << fmt::format("{} {}\n", bought, coins);
    for (const char* button : {"BagShop", "Buy", "Skip", "Skip", "Close"}) {
      driver.TapButton(button);
      driver.Wait(1);
    }
    Require(CardsBought() == bought && DataManager::S().CoinNum() == coins,
            fmt::format("a purchase did not go through: {} cards bought and {} coins, not {} and "
                        "{}; open: {}",
                        CardsBought(), DataManager::S().CoinNum(), bought, coins,
                        Join(OpenScreens(), " ")));
    const auto exceptions = driver.TakeExceptions();
    Require(exceptions.empty(), "exception: " + Join(exceptions, "\n"));
  }
}

// Reads what the killed game left before launching again, since a launch may write to it.
void Inspect(Driver& driver, const std::filesystem::path& ledger) {
  const std::string saved = Prefs().GetString("SaveSpider");
  Require(Spider::SpiderInfo::Parse(saved).has_value(), "the saved game is broken: " + saved);

  std::map<int, int> coinsAfter{{0, kFortune}};
  std::ifstream lines(ledger);
  // A kill between the note and the purchase makes the next round note the same count again;
  // emplace keeps the first.
  for (int bought, coins; lines >> bought >> coins;) coinsAfter.emplace(bought, coins);
  // Either side of a purchase is accepted, as long as cards and coins agree: no card and the full
  // fortune, or one card and the balance noted for it. A count that is not in the ledger reads as
  // 0 coins.
  Require(coinsAfter[CardsBought()] == Prefs().GetInt("COIN"),
          fmt::format("{} cards bought, but {} coins", CardsBought(), Prefs().GetInt("COIN")));

  driver.LaunchIntoGame();
  driver.Wait(3);
  size_t cards = 0;
  for (const auto& [name, pile] : PilesInPlay()) cards += pile.cards.size();
  // Spider is played with two packs, 2 * 52 cards.
  Require(cards == 104 && driver.TakeExceptions().empty(), "the next launch fails");
}

}  // namespace

int KillAtRandom(const CommonOptions& common, int rounds) {
  RandomSource random(common.seed);
  SharedWord doing;
  int killsWhile[int(Doing::Count)] = {};
  std::optional<TempFolder> folder;
  // Asks for the path anew each time, because the folder changes with the player.
  const auto ledger = [&] { return folder->Path() / "ledger"; };
  const auto start = [&](const std::function<void(Driver&)>& work) {
    // Drawn in the parent, so each process gets a seed of its own from the one sequence.
    const std::uint64_t seed = random.Next();
    return ChildProcess([&] {
      // Without ads: a video pays coins that the ledger cannot foresee.
      Driver driver({"--flow", "modern", "--data-dir", folder->Path() / "data", "--host",
                     folder->Write("host.json", R"({"ads": "none"})")},
                    seed);
      work(driver);
    });
  };

  for (int round = 0; round < rounds; ++round) {
    if (round % kRoundsPerPlayer == 0) {
      // Drops the previous player's folder and makes a fresh one, so the ledger starts empty too.
      // With 100 rounds this happens in rounds 0, 40 and 80.
      folder.emplace();
      const auto settleIn = [](Driver& driver) {
        StoreSeasonedPlayer();
        LaunchQuietly(driver);
        PlaySpider(driver, 1);
        driver.Quit();
        Require(!Prefs().GetString("SaveSpider").empty(), "the first deal is not saved");
        // Stored after Quit, so that the running game does not write its own balance over it.
        Prefs().SetInt("COIN", kFortune);
      };
      Require(start(settleIn).Succeeds(), "cannot set up a player");
    }
    const ChildProcess game =
        start([&](Driver& driver) { PlayAndShop(driver, random, ledger(), doing); });
    // Range excludes its upper end, so the game lives for less than 250 milliseconds after it was
    // started.
    std::this_thread::sleep_for(
        std::chrono::microseconds(random.Range(0, kLongestLifeMilliseconds * 1000)));
    const bool killed = game.Kill();
    // Read after the kill, when the word can no longer change.
    ++killsWhile[int(doing.Get())];
    // A game that was not killed had ended by itself, which means a failed check. Inspect gets a
    // process of its own, on the folder that the next round goes on with.
    if (!killed || !start([&](Driver& driver) { Inspect(driver, ledger()); }).Succeeds()) {
      fmt::print("seed {}, round {} failed\n", common.seed, round);
      return 1;
    }
  }
  // Counts the lines of the ledger, so a purchase that was cut short and tried again counts twice.
  // Without a ledger the count is 0.
  const auto purchases = std::ranges::count(ReadWholeFile(ledger()).value_or(""), '\n');
  fmt::print(
      "{} kills ({} while {}, {} while {}, {} while {}), nothing lost; the last player went "
      "to buy {} times\n",
      rounds, killsWhile[0], kDoingNames[0], killsWhile[1], kDoingNames[1], killsWhile[2],
      kDoingNames[2], purchases);
  return 0;
}

}  // namespace patience::lab
