#pragma once
// Plain list of observers in the order added; duplicates allowed.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace ramparion {

// Observers are not owned: each removes itself before it goes.
template <class T>
class BaseObserversManager {
  public:
    void AddListen(T* observer) { observers.push_back(observer); }
    // Takes out the first occurrence.
    void RemoveListen(T* observer) {
        auto it = std::find(observers.begin(), observers.end(), observer);
        if (it != observers.end()) observers.erase(it);
    }
    size_t Count() const { return observers.size(); }

  protected:
    // Walks by index, reading the length again before each step: an observer that removes
    // itself makes the one after it be skipped this time.
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (size_t i = 0; i < observers.size(); ++i) fn(*observers[i]);
    }

    std::vector<T*> observers;
};

}  // namespace ramparion
