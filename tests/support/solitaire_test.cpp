#include "support/solitaire_test.h"

#include "engine/services.h"
#include "lab/gallery/exhibits.h"
#include "solitaire_solver/solver.h"

namespace patience {
namespace {

constexpr float kSettlingTime = 0.5f;

std::string NameOf(Solitaire::Place place) {
  if (place == Solitaire::kWaste) return "waste";
  return fmt::format("{}{}", place.status == CardStatus::Table ? "column" : "foundation",
                     place.column);
}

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

void SolitaireTest::StartSolitaire(int wins) {
  lab::StoreSeasonedPlayer();
  Prefs().SetInt("TOTALSOLITAIREWINCOUNT", wins);
  lab::LaunchQuietly(game());
  GameMgr::S().StartGame(eGameDealType::Play, 0, 0, GameMgr::kAnyGameNumber, eGameType::Solitaire);
  Wait(1.5f);
}

void SolitaireTest::Arrange(const Solitaire::BoardText& text) {
  const Solitaire::Board board = Solitaire::BoardOf(text);
  GuideDeal deal{.draw = GuideCardsOf(board.stock)};
  std::ranges::transform(board.columns, deal.tables.begin(), GuideCardsOf);
  for (int i = 0; i < Solitaire::kSuits; ++i) {
    if (!board.foundations[i].Empty())
      deal.foundation[i] = GuideCardsOf(board.foundations[i]).back();
  }
  table().resetGameData();
  table().ConstructDeal(deal);
  Wait(1);
}

lab::SeenCard SolitaireTest::SeenCard(std::string_view name) {
  for (const auto& [pileName, pile] : lab::SolitairePiles()) {
    const auto found = std::ranges::find(pile.cards, name, &lab::SeenCard::card);
    if (found != pile.cards.end()) return *found;
  }
  throw std::runtime_error(fmt::format("{} is not on the table", name));
}

std::string SolitaireTest::PileText(const std::string& pile) { return AllPiles().at(pile); }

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
  Wait(kSettlingTime);
}

void SolitaireTest::DragCard(std::string_view name, std::string_view ontoPile) {
  const lab::SeenPile target = lab::SolitairePiles().at(std::string(ontoPile));
  game().Drag(SeenCard(name).at, target.cards.empty() ? target.at : target.cards.back().at);
  Wait(kSettlingTime);
}

void SolitaireTest::PressStock() {
  game().Tap(lab::SolitairePiles().at("stock").at);
  Wait(kSettlingTime);
}

void SolitaireTest::Make(const Solitaire::Move& move) {
  if (move.from == Solitaire::kStock || move.to == Solitaire::kStock) return PressStock();
  const auto cards = lab::SolitairePiles().at(NameOf(move.from)).cards;
  const std::string& card = cards.at(cards.size() - move.count).card;
  const bool tapSuffices =
      Solitaire::LegalPlaces(table().Snapshot(), move.from, move.count).at(0) == move.to;
  if (tapSuffices && move.to.status == CardStatus::Dest) {
    TapCard(card);
  } else {
    DragCard(card, NameOf(move.to));
  }
}

void SolitaireTest::WinSolitaire() {
  const auto solution = Solitaire::Solve(table().Snapshot(), record().GameDifficulty());
  for (const auto& move : solution.value()) {
    // The offer to finish may cover cards.
    if (lab::FindButton("Close", "GameHintPanel")) Tap("Close", "GameHintPanel");
    Make(move);
  }
}

}  // namespace patience
