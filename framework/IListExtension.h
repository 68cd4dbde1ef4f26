/*
 * Stateless templates over std::vector: the checks only read the list, while the random helpers
 * draw an index and then read, remove or swap at it. RandomIndex serves the single picks, and
 * Shuffle draws its own index for each position.
 */
#pragma once
// Small list helpers: emptiness and index checks, random items, shuffling, swapping.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace ramparion {

// Random choices use the engine's shared generator. A null pointer stands for an absent list.
class IListExtension {
  public:
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <class T>
    static bool IsIndexOutOfList(const std::vector<T>& list, int index) {
        // With 3 elements, 0 to 2 are inside while -1 and 3 are out; for an empty list every index
        // is out.
        return index < 0 || static_cast<size_t>(index) >= list.size();
    }
    template <class T>
    static bool IsNull(const std::vector<T>* list) {
        return list == nullptr;
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }

    // Throws std::out_of_range on an empty list.
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[RandomIndex(list.size())];
    }
    template <class T>
    static T RemoveRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const size_t index = RandomIndex(list.size());
        // Moved out before erase, which shifts the later elements down and so keeps their order.
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    // Fisher-Yates from the front.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto& random = engine::Random::Default();
        const auto count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i) {
            // Positions before i are final. Drawing from i itself onward lets an element stay
            // where it is.
            const int32_t j = random.Range(i, count);
            Swap(list, i, j);
        }
    }
    template <class T>
    static void Swap(std::vector<T>& list, size_t i, size_t j) {
        using std::swap;
        // at() throws std::out_of_range for a bad index before anything is exchanged.
        swap(list.at(i), list.at(j));
    }

  private:
    // Needs a non-zero size, so both callers throw on an empty list first.
    static size_t RandomIndex(size_t size) {
        return static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int32_t>(size)));
    }
};

}  // namespace ramparion
