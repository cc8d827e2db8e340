#pragma once

#include "engine/core/Error.h"

#include <concepts>
#include <span>
#include <utility>
#include <vector>

namespace Core {

/// Which score is at the top.
enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };

/// Inserts one element at a time, or appends them all and sorts once.
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

template <class T>
concept IBinaryHeapElement = requires(T& element) {
    { element.SortScore() } -> std::totally_ordered;
    element.SetHeapIndex(1);
};

/// A priority queue that tells each element its slot, so that one can be moved or removed from the middle. Slots count
/// from 1. It does not own its elements, and those of equal score come out in no particular order.
template <IBinaryHeapElement T>
class BinaryHeap {
public:
    BinaryHeap(std::size_t minSize, eBinaryHeapSortMode sortMode) : m_SortMode(sortMode) { m_Array.reserve(minSize); }

    BinaryHeap(std::span<T* const> elements, eBinaryHeapSortMode sortMode) : m_SortMode(sortMode) {
        Insert(elements, eBinaryHeapBuildMode::kN);
    }

    bool HasValue() const { return !m_Array.empty(); }
    void Clear() { m_Array.clear(); }

    /// These three answer null where there is no element.
    T* GetElement(int index) const { return IsSlot(index) ? m_Array[index - 1] : nullptr; }
    T* Top() const { return GetElement(1); }
    T* Pop() {
        T* const top = Top();
        RemoveAt(1);
        return top;
    }

    void Insert(T* element) {
        Append(element);
        ProcolateUp(Count());
    }

    void Insert(std::span<T* const> elements, eBinaryHeapBuildMode buildMode) {
        for (T* const element : elements) {
            if (buildMode == eBinaryHeapBuildMode::kNLog) {
                Insert(element);
            } else {
                Append(element);
            }
        }
        SortAsCurrentMode();
    }

    /// Does nothing where there is no element.
    void RemoveAt(int index) {
        if (!IsSlot(index)) {
            return;
        }
        T* const last = m_Array.back();
        m_Array.pop_back();
        if (IsSlot(index)) {
            Place(last, index);
            RebuildAtIndex(index);
        }
    }

    /// Moves an element whose score has changed to where it now belongs.
    void RebuildAtIndex(int index) {
        if (!IsSlot(index)) {
            return;
        }
        if (index > 1 && IsBetter(At(index), At(index / 2))) {
            ProcolateUp(index);
        } else {
            ProcolateDown(index);
        }
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (std::exchange(m_SortMode, sortMode) != sortMode) {
            SortAsCurrentMode();
        }
    }

    void SortAsCurrentMode() {
        for (int index = Count() / 2; index >= 1; --index) {
            ProcolateDown(index);
        }
    }

private:
    /// Keeps the slot of every child within an `int`.
    static constexpr int MostElements = (1 << 30) - 1;

    int Count() const { return static_cast<int>(m_Array.size()); }
    bool IsSlot(int index) const { return index >= 1 && index <= Count(); }
    T* At(int index) const { return m_Array[index - 1]; }

    bool IsBetter(const T* a, const T* b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->SortScore() < b->SortScore()
                                                       : a->SortScore() > b->SortScore();
    }

    void Place(T* element, int index) {
        m_Array[index - 1] = element;
        element->SetHeapIndex(index);
    }

    void Append(T* element) {
        if (!element) {
            Engine::Fail("BinaryHeap Not Support Insert Null Object");
        }
        if (Count() == MostElements) {
            Engine::Fail("a heap holds no more than {} elements", MostElements);
        }
        m_Array.push_back(element);
        element->SetHeapIndex(Count());
    }

    void ProcolateUp(int index) {
        T* const element = At(index);
        for (; index > 1 && IsBetter(element, At(index / 2)); index /= 2) {
            Place(At(index / 2), index);
        }
        Place(element, index);
    }

    void ProcolateDown(int index) {
        T* const element = At(index);
        for (int child = 2 * index; child <= Count(); child = 2 * index) {
            if (child < Count() && IsBetter(At(child + 1), At(child))) {
                ++child;
            }
            if (!IsBetter(At(child), element)) {
                break;
            }
            Place(At(child), index);
            index = child;
        }
        Place(element, index);
    }

    std::vector<T*> m_Array;
    eBinaryHeapSortMode m_SortMode;
};

} // namespace Core
