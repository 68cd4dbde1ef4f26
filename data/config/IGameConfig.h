#pragma once
// The remote keys the game reads, with their local defaults in declaration order.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ramparion {

// A key's default: a text, a 32-bit integer or a bool.
using GameConfigValue = std::variant<std::string, int32_t, bool>;

// Insertion-ordered map from key to default.
class GameConfigDefaults {
  public:
    void Add(std::string key, GameConfigValue value);
    // Null when the key has no default.
    const GameConfigValue* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, GameConfigValue>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

  private:
    std::vector<std::pair<std::string, GameConfigValue>> entries_;
};

class IGameConfig {
  public:
    virtual ~IGameConfig() = default;
    virtual bool IsInitialized() const = 0;
    // Null until the config is initialised.
    virtual const GameConfigDefaults* DefaultValues() const = 0;
    virtual std::string AppUpdate_MinVersionAndroid() const = 0;
    virtual std::string AppUpdate_TargetVersionAndroid() const = 0;
};

}  // namespace ramparion
