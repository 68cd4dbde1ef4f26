#pragma once
// The player record in memory: identity, level and experience with its level-up rule, the wave the
// next normal battle plays, the best battle gold, the rate-us answers and the purchase flags.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "state/BaseGD_LocalData.h"
#include "state/IPlayerWaveSource.h"
#include "state/records/UnusualReward.h"

namespace ramparion {

class GD_Player : public BaseGD_LocalData<GD_Player> {
    friend Singleton<GD_Player>;

  public:
    ~GD_Player() override;

    // Guards the in-memory experience change; the level-up listeners run under it.
    std::recursive_mutex syncLock;
    int32_t Id = 0;
    std::string Name;
    int32_t Level = 0;
    int64_t EXP = 0;
    int32_t CurrentWave = 0;
    int64_t MaxGoldCollected = 0;
    bool BuyedAdRemove = false;
    bool BuyedStarterPack = false;
    // Memory only: the home screen credits it and clears it.
    std::optional<GameData::UnusualReward> UnusualReward;

    engine::Event<int32_t, int32_t> OnLevelUp;  // (prevLevel, level)
    engine::Event<> OnEXPChanged;
    engine::Event<int32_t> OnCurrentWaveChanged;  // (wave)

    // Writes the default player when the table is empty. Drops every listener of OnLevelUp and
    // OnEXPChanged (subscribe after the load); OnCurrentWaveChanged keeps its listeners.
    void LoadFromDb() override;
    bool HaveData() const;

    // The setters write the player row first and change memory only when that worked.
    bool PopupRateUsRated() const { return popupRateUsRated; }
    void SetPopupRateUsRated(bool value);
    int32_t PopupRateUsCountShowed() const { return popupRateUsCountShowed; }
    void SetPopupRateUsCountShowed(int32_t value);
    int32_t PopupRateUsCountPickedLowStar() const { return popupRateUsCountPickedLowStar; }
    void SetPopupRateUsCountPickedLowStar(int32_t value);

    // At most one level per call; experience beyond the next level's need waits for the next call.
    // Grants the skill and temple point of a level-up in memory. Saves nothing.
    void IncreaseEXPOnlyInMemory(int64_t exp);
    bool IsMaxLevel() const;
    // Throws when no band of the level-up table holds the level.
    int64_t GetEXPNeedToLevelUp(int32_t level) const;
    // Memory only.
    void SetMaxGoldCollected(int64_t goldCollectPerBattle);
    // Saves Level, EXP and MaxGoldCollected.
    void UpdateResourceInMemToDb();
    // Blocks input while the name is saved; the blocker is released even when the save fails.
    void UpdateName(const std::string& name);
    void UpdateId(int32_t newId);
    // 0 and 1 advance by one wave, a larger skip by that many, from the stored wave.
    void IncreaseWave(int32_t waveSkip);
    void SetBuyedAdRemove();
    void SetBuyedStarterPack();

  private:
    GD_Player();

    // Storage code reads the wave through this, not through the player state.
    class WaveSource : public IPlayerWaveSource {
      public:
        explicit WaveSource(const GD_Player& player) : player_(player) {}
        int32_t CurrentWave() const override { return player_.CurrentWave; }

      private:
        const GD_Player& player_;
    };

    template <class Fn>
    void WritePlayer(Fn&& change);

    int32_t popupRateUsCountShowed = 0;
    int32_t popupRateUsCountPickedLowStar = 0;
    bool popupRateUsRated = false;
    WaveSource waveSource{*this};
};

}  // namespace ramparion
