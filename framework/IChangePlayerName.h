#pragma once
// Observer of the player's name.
#include <string>

namespace ramparion {

class IChangePlayerName {
  public:
    virtual ~IChangePlayerName() = default;
    virtual void OnChangePlayerName(const std::string& playerName) = 0;
};

}  // namespace ramparion
