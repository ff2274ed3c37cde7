/*
 * Keeps shared elements ordered by score in an array whose slot 0 stays unused: the parent of slot
 * i is i / 2, its children are 2i and 2i + 1. Inserting appends and percolates up; popping swaps
 * the last element into the root and percolates it down. Percolating writes through `Put`, which
 * tells an element its slot. Scores are read at each comparison, so a score must not change while
 * its element is in the heap.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace patience::Halvo {

enum class eBinaryHeapSortMode { kMin, kMax };

template <class T>
concept IBinaryHeapElement = requires(T element) {
  static_cast<double>(element.sortScore());
  element.set_heapIndex(1);
};

/// A binary heap with its root in slot 1. An element never passes one of equal score, and of two
/// equal children the left one rises.
template <IBinaryHeapElement T>
class BinaryHeap {
 public:
  using Element = std::shared_ptr<T>;

  BinaryHeap(int minSize, eBinaryHeapSortMode mode)
      : m_Array(std::max(minSize, 1)), m_SortMode(mode) {}

  int Capacity() const { return static_cast<int>(m_Array.size()); }

  void Clear() {
    m_Array.assign(kClearedSize, nullptr);
    m_LastChildIndex = 0;
  }

  void Insert(Element element) {
    if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
    // The index of the last element must stay below the capacity: with 10 slots, the tenth
    // insertion grows the array to 16.
    if (++m_LastChildIndex == Capacity()) ResizeArray(-1);
    m_Array[m_LastChildIndex] = std::move(element);
    PercolateUp(m_LastChildIndex);
  }

  Element Top() const { return m_LastChildIndex > 0 ? m_Array[1] : nullptr; }

  Element Pop() {
    if (m_LastChildIndex == 0) return nullptr;
    std::swap(m_Array[1], m_Array[m_LastChildIndex]);
    // The old root now sits in the last slot; moving it out leaves no reference to it in the
    // array.
    Element top = std::move(m_Array[m_LastChildIndex--]);
    if (m_LastChildIndex > 0) PercolateDown(1);
    return top;
  }

  /// A negative size means the next step of growth.
  void ResizeArray(int newSize) {
    // The 4 extra slots matter for small arrays: 1 slot grows to 5, as the factor alone would give
    // 2.
    const long grown = std::max(Capacity() + 4L, std::lround(m_GrowthFactor * Capacity()));
    // A requested size that is too small is raised, so occupied slots are not cut off.
    const long size = newSize < 0 ? grown : std::max(newSize, m_LastChildIndex + 1);
    if (size > kLargestSize) throw std::length_error("BinaryHeap is too large");
    m_Array.resize(size);
  }

  void PercolateUp(int index) {
    Element held = std::move(m_Array[index]);
    for (; index > 1 && Before(held, m_Array[index / 2]); index /= 2) {
      Put(index, std::move(m_Array[index / 2]));
    }
    Put(index, std::move(held));
  }

  void PercolateDown(int index) {
    Element held = std::move(m_Array[index]);
    for (int child = 2 * index; child <= m_LastChildIndex; child = 2 * index) {
      // The last element may be a left child without a sibling, hence the check before reading
      // `child + 1`.
      if (child < m_LastChildIndex && Before(m_Array[child + 1], m_Array[child])) ++child;
      if (!Before(m_Array[child], held)) break;
      Put(index, std::move(m_Array[child]));
      index = child;
    }
    Put(index, std::move(held));
  }

 private:
  static constexpr int kClearedSize = 10;
  static constexpr long kLargestSize = 1L << 30;
  static constexpr float m_GrowthFactor = 1.6f;

  bool Before(const Element& a, const Element& b) const {
    return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                   : a->sortScore() > b->sortScore();
  }

  void Put(int index, Element element) {
    element->set_heapIndex(index);
    m_Array[index] = std::move(element);
  }

  std::vector<Element> m_Array;
  int m_LastChildIndex = 0;
  eBinaryHeapSortMode m_SortMode;
};

}  // namespace patience::Halvo
