#pragma once
// Observers told of a new player name.
#include <string>

#include "framework/BaseObserversManager.h"
#include "framework/IChangePlayerName.h"

namespace ramparion {

class ChangePlayerNameObserverManager : public BaseObserversManager<IChangePlayerName> {
  public:
    void Notify(const std::string& playerName) {
        ForEach([&](IChangePlayerName& o) { o.OnChangePlayerName(playerName); });
    }
};

}  // namespace ramparion
