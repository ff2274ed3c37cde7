/*
 * Brings a test to the Solitaire table, lays out cards of its choice and plays them with the
 * pointer. Launching stores the player's data first, and the taps then go through the menus. Once
 * the table exists, the moves look up places in what the lab sees on screen and wait for the move
 * to finish before they return.
 */
#include "support/solitaire_test.h"

#include "engine/services.h"
#include "lab/gallery/exhibits.h"

namespace patience {
namespace {

// The lowest FaceDown() cards of a pile lie face down: with 2 of 4, the flag is false for indices
// 0 and 1 and true for 2 and 3.
GuideCards GuideCardsOf(const Solitaire::Pile& pile) {
  GuideCards cards;
  for (int i = 0; i < pile.Size(); ++i) {
    const CardInfo info{.cardSuit = ConstData::eCardSuit(pile[i].Suit()),
                        .cardNum = pile[i].Rank()};
    cards.push_back(GuideCard{i >= pile.FaceDown(), info});
  }
  return cards;
}

}  // namespace

void SolitaireTest::LaunchWithWins(int solitaireWins) {
  lab::StoreSeasonedPlayer();
  Prefs().SetInt("TOTALSOLITAIREWINCOUNT", solitaireWins);
  // The player knows the wheel, so no reward box comes between them and the stock.
  Prefs().SetString("ADGUIDELIST", "3");
  Prefs().SetInt("IsShowedBoxToSpinAnimation", 1);
  lab::LaunchQuietly(game());
}

void SolitaireTest::StartSolitaire(int wins) {
  LaunchWithWins(wins);
  TapIntoSolitaire();
}

// The table's manager exists before the cards have been dealt, hence the extra wait.
void SolitaireTest::TapIntoSolitaire() {
  constexpr float kDealingTime = 1.5f;
  Tap("Play", "BottomPanel");
  Tap("Solitaire", "StartGameModeDialog");
  WaitUntil([] { return GameManager::Instance() != nullptr; }, "the Solitaire table");
  Wait(kDealingTime);
}

void SolitaireTest::Arrange(const Solitaire::BoardText& text) {
  const Solitaire::Board board = Solitaire::BoardOf(text);
  GuideDeal deal{.draw = GuideCardsOf(board.stock)};
  std::ranges::transform(board.columns, deal.tables.begin(), GuideCardsOf);
  // A foundation is given by its top card alone: one built from the ace to the five is passed as
  // the five. An empty one keeps the deal's default.
  for (int i = 0; i < Solitaire::kSuits; ++i) {
    if (!board.foundations[i].Empty())
      deal.foundation[i] = GuideCardsOf(board.foundations[i]).back();
  }
  table().resetGameData();
  table().ConstructDeal(deal);
  Wait(1);
}

// Searches the piles anew on each call, so the place is the card's current one. A name that is not
// found ends the test instead of tapping somewhere else.
lab::SeenCard SolitaireTest::SeenCard(std::string_view name) {
  for (const auto& [pileName, pile] : lab::SolitairePiles()) {
    const auto found = std::ranges::find(pile.cards, name, &lab::SeenCard::card);
    if (found != pile.cards.end()) return *found;
  }
  throw std::runtime_error(fmt::format("{} is not on the table", name));
}

std::string SolitaireTest::PileText(const std::string& pile) { return AllPiles().at(pile); }

// A pile without cards is still listed, with an empty text.
std::map<std::string, std::string> SolitaireTest::AllPiles() {
  std::map<std::string, std::string> texts;
  for (const auto& [name, pile] : lab::SolitairePiles()) {
    std::vector<std::string> cards;
    for (const auto& card : pile.cards) cards.push_back((card.up ? "" : "-") + card.card);
    texts[name] = Join(cards, " ");
  }
  return texts;
}

void SolitaireTest::TapCard(std::string_view name) {
  game().Tap(SeenCard(name).at);
  Wait(lab::kSolitaireMoveTime);
}

// The drop lands on the pile's top card, the last in the list, or on the pile's own place when it
// is empty.
void SolitaireTest::DragCard(std::string_view name, std::string_view ontoPile) {
  const lab::SeenPile target = lab::SolitairePiles().at(std::string(ontoPile));
  game().Drag(SeenCard(name).at, target.cards.empty() ? target.at : target.cards.back().at);
  Wait(lab::kSolitaireMoveTime);
}

void SolitaireTest::PressStock() {
  game().Tap(lab::SolitairePiles().at("stock").at);
  Wait(lab::kSolitaireMoveTime);
}

}  // namespace patience
