#pragma once
// Content of "PopupSelfRank.prefab": the player's own leaderboard row, shown for 2 s of game
// time and then closed.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/town/LeaderboardRow.h"

namespace ramparion {

class PopupSelfRank : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupSelfRank.prefab";
    static constexpr double kShowSeconds = 2;

    engine::Ref<LeaderboardRow> selfRank;

    void Init(int32_t rankPlace, const std::string& playerName, int32_t waveNumber);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    engine::Routine CloseRt();
};

}  // namespace ramparion
