#pragma once
// Every remote key the game reads, with its local default.
#include "data/config/BaseGameConfig.h"

namespace ramparion {

class GameConfig : public BaseGameConfig<GameConfig> {
  public:
    void Init(IRemoteConfig* remoteConfig) override;

  private:
    friend Singleton<GameConfig>;
    GameConfig() = default;
};

}  // namespace ramparion
