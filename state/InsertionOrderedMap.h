#pragma once
// A map that enumerates its entries in the order they were added, for progress whose order means
// something (a tutorial's first and last step). Lookups by key stay constant time.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ramparion {

template <class K, class V>
class InsertionOrderedMap {
  public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return index_.count(key) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Throws std::out_of_range for a key that is not in the map.
    V& at(const K& key) { return entries_[IndexOf(key)].second; }
    const V& at(const K& key) const { return entries_[IndexOf(key)].second; }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Throws std::invalid_argument when the key is already there.
    V& Add(const K& key, V value) {
        if (Contains(key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(key));
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    size_t IndexOf(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end())
            throw std::out_of_range("The given key '" + std::to_string(key) +
                                    "' was not present in the dictionary.");
        return it->second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace ramparion
