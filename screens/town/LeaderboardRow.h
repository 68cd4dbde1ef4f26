#pragma once
// One row of the leaderboard's recycling list: rank, name and wave, and the focus background
// with a green name on the player's own row.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/Text.h"

namespace ramparion {

class LeaderboardRow : public engine::RecyclingCell {
  public:
    static constexpr engine::Color kFocusName{0, 1, 0, 1};
    static constexpr engine::Color kNameColor{1, 1, 1, 1};
    static constexpr engine::Color kBackground{0.22f, 0.27f, 0.4f, 1};
    static constexpr engine::Color kFocusBackground{0.25f, 0.45f, 0.25f, 1};
    static constexpr float kHeight = 90;
    static constexpr float kWidth = 1100;

    engine::Ref<engine::GameObject> imgBgFocus;
    engine::Ref<engine::Text> textRankPlace;
    engine::Ref<engine::Text> textPlayerName;
    engine::Ref<engine::Text> textWaveNumber;

    void Init(int32_t rankPlace, const std::string& playerName, int32_t waveNumber, bool isFocus);
    bool IsFocus() const { return imgBgFocus && imgBgFocus->activeSelf(); }

    static engine::GameObject* Build(engine::GameObject* parent);
};

}  // namespace ramparion
