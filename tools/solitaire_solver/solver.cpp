#include "solitaire_solver/solver.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <queue>
#include <unordered_set>

namespace patience::Solitaire {
namespace {

constexpr size_t kMaxPositions = 20'000;

// How much worse than one step already made each thing that is still to do looks.
constexpr int kCardWeight = 2;
constexpr int kFaceDownWeight = 4;
constexpr int kUndealtWeight = 3;
constexpr int kBlockerWeight = 2;

// Cards that lie on a lower card of their column, and so must move before it can leave.
int Blockers(const Board& board) {
  int count = 0;
  for (const Pile& column : board.columns) {
    int lowest = kKing;
    for (const Face face : column.Cards()) {
      if (face.Rank() > lowest) ++count;
      lowest = std::min(lowest, face.Rank());
    }
  }
  return count;
}

int WorkLeft(const Board& board) {
  return kCardWeight * (kDeckSize - board.OnFoundations()) +
         kFaceDownWeight * board.FaceDownInColumns() + kUndealtWeight * board.Undealt() +
         kBlockerWeight * Blockers(board);
}

std::uint64_t Hash(const Pile& pile, std::uint64_t seed) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  std::uint64_t hash = seed + pile.FaceDown();
  for (const Face face : pile.Cards()) {
    hash = (hash * kDeckSize + face.Number()) * kMultiplier;
    hash ^= hash >> 32;
  }
  return hash;
}

// A sum, so that boards that differ only in the order of their columns are one position. The
// foundations follow from the rest.
std::uint64_t Hash(const Board& board) {
  std::uint64_t hash = Hash(board.stock, 100) + Hash(board.waste, 200);
  for (const Pile& column : board.columns) hash += Hash(column, 0);
  return hash;
}

// Best-first search. Presses on the stock are no choice of their own: they are made as part of
// the move that plays the card which they bring up.
class Search {
 public:
  explicit Search(int drawCount) : m_drawCount(drawCount) {}

  std::optional<Solution> Run(const Board& start) {
    m_positions.push_back({.board = start});
    m_open.emplace(0, 0);
    while (!m_open.empty() && m_positions.size() < kMaxPositions) {
      const int index = m_open.top().second;
      m_open.pop();
      if (m_positions[index].board.IsWon()) return StepsTo(index);
      TryColumns(index);
      TryStock(index);
    }
    return std::nullopt;
  }

 private:
  struct Position {
    Board board;
    int parent = -1;
    int presses = 0;  // on the stock, before `move`
    Move move;
    int length = 0;
  };

  void Add(int parent, Board board, int presses, const Move& move) {
    Play(board, move);
    if (!m_seen.insert(Hash(board)).second) return;
    const int length = m_positions[parent].length + presses + 1;
    m_open.emplace(-(length + WorkLeft(board)), m_positions.size());
    m_positions.push_back({board, parent, presses, move, length});
  }

  void TryColumns(int index) {
    const Board& board = m_positions[index].board;
    for (const Move& move : FindMoves(board)) {
      if (move.from != kWaste) Add(index, board, 0, move);
    }
    for (int i = 0; i < kColumns; ++i) TrySplitting(index, Column(i));
  }

  // Part of a run is worth moving only when that frees a card for its foundation.
  void TrySplitting(int index, Place from) {
    const Board& board = m_positions[index].board;
    const Pile& column = board.At(from);
    for (int count = 1; count < column.FaceUp(); ++count) {
      const Face freed = column[column.Size() - count - 1];
      bool wanted = false;
      for (int i = 0; i < kSuits; ++i) wanted |= board.Accepts(Foundation(i), freed);
      if (!wanted) continue;
      for (const Place to : LegalPlaces(board, from, count)) {
        Add(index, board, 0, {from, to, count});
      }
    }
  }

  // Goes through the rest of the stock and then once through all of it.
  void TryStock(int index) {
    Board board = m_positions[index].board;
    int recycles = board.waste.Empty() ? 1 : 0;
    for (int presses = 0;; ++presses) {
      for (const Place to : LegalPlaces(board, kWaste, 1)) Add(index, board, presses, {kWaste, to});
      const auto press = StockMove(board, m_drawCount);
      if (!press || (press->to == kStock && ++recycles > 1)) return;
      Play(board, *press);
    }
  }

  Solution StepsTo(int index) const {
    const Position& position = m_positions[index];
    if (position.parent < 0) return {};
    Solution steps = StepsTo(position.parent);
    Board board = m_positions[position.parent].board;
    for (int i = 0; i < position.presses; ++i) {
      steps.push_back(*StockMove(board, m_drawCount));
      Play(board, steps.back());
    }
    steps.push_back(position.move);
    return steps;
  }

  int m_drawCount;
  std::deque<Position> m_positions;                 // growing keeps references valid
  std::priority_queue<std::pair<int, int>> m_open;  // promise, then the newest position
  std::unordered_set<std::uint64_t> m_seen;
};

}  // namespace

std::optional<Solution> Solve(const Board& board, int drawCount) {
  return Search(drawCount).Run(board);
}

}  // namespace patience::Solitaire
