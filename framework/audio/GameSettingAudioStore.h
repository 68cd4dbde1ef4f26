#pragma once
// The audio switches in the player's database: the single game-setting record.
#include <optional>

#include "data/storage/DbConfiguration.h"
#include "framework/audio/IAudioSettingsStore.h"

namespace ramparion {

class GameSettingAudioStore : public IAudioSettingsStore {
  public:
    // The player's database.
    GameSettingAudioStore() = default;
    explicit GameSettingAudioStore(DbConfiguration config) : config_(std::move(config)) {}

    // Throws std::runtime_error "No game setting record" for a database without one.
    Switches Load() override;
    void SaveMusic(bool music) override;
    void SaveSoundFx(bool soundFx) override;

  private:
    std::optional<DbConfiguration> config_;
};

}  // namespace ramparion
