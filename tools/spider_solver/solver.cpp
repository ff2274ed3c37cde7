/*
 * Searches for winning steps by expanding the positions that look cheapest, and checks solutions
 * by replaying them. Search::Run takes nodes from the queues; Expand rebuilds the board, tries
 * what PossibleSteps lists and hands each result to Keep, which drops positions already seen. A
 * node holds only its parent and step, so boards and the final solution both come from PathTo.
 */
#include "spider_solver/solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <unordered_set>

namespace patience::Spider {
namespace {

// How far a position looks from a win.
int Disorder(const Board& board) {
  // The weights add up: a face-down king over a face-up 5 and a 4 of another suit costs 9 for the
  // column, 8 + 10 for the first pair and 4 for the second, 31 in all.
  constexpr int kHidden = 8, kOutOfOrder = 10, kOtherSuit = 4, kUsedColumn = 9, kOpenRun = 6;
  int disorder = kOpenRun * board.RunsToFinish();
  for (const Column& column : board.columns) {
    if (!column.empty()) disorder += kUsedColumn;
    for (int i = 1; i < CountOf(column); ++i) {
      const Card& above = column[i - 1];
      if (!above.faceUp) disorder += kHidden;
      if (!above.IsOneAbove(column[i])) {
        disorder += kOutOfOrder;
      } else if (above.suit != column[i].suit) {
        disorder += kOtherSuit;
      }
    }
  }
  return disorder;
}

// FNV-1a. A collision only costs the search one position.
std::uint64_t Fingerprint(const Board& board) {
  std::uint64_t hash = 0xCBF29CE484222325 + board.stock.size();
  const auto mix = [&](int byte) { hash = (hash ^ byte) * 0x100000001B3; };
  for (const Column& column : board.columns) {
    for (const Card& card : column)
      mix(card.Rank() | static_cast<int>(card.suit) << 4 | card.faceUp << 6);
    // Marks the column's end, so that the same cards divided differently among the columns hash
    // differently.
    mix(0xFF);
  }
  return hash;
}

std::vector<Step> PossibleSteps(const Board& board) {
  std::vector<Step> steps;
  const auto firstEmpty =
      std::ranges::find_if(board.columns, &Column::empty) - board.columns.begin();
  for (int from = 0; from < StackCount; ++from) {
    const Column& source = board.columns[from];
    // Each tail of the run is tried, from the whole run down to its last card. For an empty column
    // the loop ends at once.
    for (int position = std::max(GetTopOfSequentialRun(source), 0); position < CountOf(source);
         ++position) {
      for (int to = 0; to < StackCount; ++to) {
        if (to == from || !CanMoveCardToStack(source[position], board.columns[to])) continue;
        // Empty columns are interchangeable, so only the first is a target, and never for a whole
        // column, which would gain nothing.
        if (board.columns[to].empty() && (to != firstEmpty || position == 0)) continue;
        steps.push_back({Step::Kind::Move, {{from, position}, to}});
      }
    }
  }
  if (!board.stock.empty()) steps.push_back({Step::Kind::Deal});
  return steps;
}

// The positions with each number of stock rows wait in a queue of their own, and the queues take
// turns: a dealt row always looks like a step back, so one queue would never get to deal.
class Search {
 public:
  explicit Search(const Board& start) : m_start(start) { Keep(start, kNoParent, {}, 0); }

  std::optional<Solution> Run(int maxPositions) {
    int expanded = 0;
    // Ends when a full round expands nothing, which means that all queues are empty. The limit is
    // compared between rounds, not inside one.
    for (int before = -1; before != expanded && expanded < maxPositions;) {
      before = expanded;
      for (auto queue = m_queues.rbegin(); queue != m_queues.rend(); ++queue) {
        for (int turn = 0; turn < kTurnLength && !queue->empty(); ++turn, ++expanded) {
          const int node = queue->top().second;
          queue->pop();
          if (Expand(node)) return PathTo(static_cast<int>(m_nodes.size()) - 1);
        }
      }
    }
    return std::nullopt;
  }

 private:
  static constexpr int kNoParent = -1;
  static constexpr int kTurnLength = 200;

  struct Node {
    int parent;
    Step step;
    int depth;
  };
  using Entry = std::pair<int, int>;  // cost and node

  // True when the newest node is a win.
  bool Expand(int node) {
    Board board = BoardAt(node);
    for (const Step& step : PossibleSteps(board)) {
      const auto actions = PlayStep(board, step);
      Keep(board, node, step, m_nodes[node].depth + 1);
      if (board.RunsToFinish() == 0) return true;
      // The latest action goes first, so the board is back at this node before the next step is
      // tried.
      std::for_each(actions.rbegin(), actions.rend(),
                    [&](const auto& action) { board.TakeBack(action); });
    }
    return false;
  }

  void Keep(const Board& board, int parent, const Step& step, int depth) {
    if (!m_seen.insert(Fingerprint(board)).second) return;
    // The size before the push is the index that the new node gets. On equal cost the older node
    // comes out first.
    m_queues[board.stock.size()].push({Disorder(board) + depth, static_cast<int>(m_nodes.size())});
    m_nodes.push_back({parent, step, depth});
  }

  Solution PathTo(int node) const {
    Solution path;
    // The start has no parent, so its placeholder step stays out of the path.
    for (; m_nodes[node].parent != kNoParent; node = m_nodes[node].parent)
      path.push_back(m_nodes[node].step);
    std::ranges::reverse(path);
    return path;
  }

  // Playing the path again is cheaper than keeping a board for every position seen.
  Board BoardAt(int node) const {
    Board board = m_start;
    for (const Step& step : PathTo(node)) PlayStep(board, step);
    return board;
  }

  Board m_start;
  std::vector<Node> m_nodes;
  std::unordered_set<std::uint64_t> m_seen;
  std::array<std::priority_queue<Entry, std::vector<Entry>, std::greater<>>, ExtrasCount + 1>
      m_queues;
};

}  // namespace

Board Opened(Board deal) {
  deal.DealRow();
  return deal;
}

std::vector<UndoAction> PlayStep(Board& board, const Step& step) {
  if (step.kind == Step::Kind::Pause) return {};
  const UndoAction played = step.kind == Step::Kind::Deal ? board.DealRow() : board.Play(step.move);
  auto actions = board.FinishRuns();
  // The step itself leads the list and the finished runs follow, so more than one action means
  // that a run left the board.
  actions.insert(actions.begin(), played);
  return actions;
}

bool Wins(Board board, const Solution& solution) {
  for (const Step& step : solution) {
    // Legality is tested before the step because PlayStep applies it without asking.
    if (step.kind == Step::Kind::Move && !board.IsLegal(step.move)) return false;
    if (step.kind == Step::Kind::Deal && board.stock.empty()) return false;
    PlayStep(board, step);
  }
  return board.RunsToFinish() == 0;
}

std::optional<Solution> Solve(const Board& board, int maxPositions) {
  return Search(board).Run(maxPositions);
}

}  // namespace patience::Spider
