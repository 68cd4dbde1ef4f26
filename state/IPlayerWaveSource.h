#pragma once
// Where storage code reads the player's current wave without depending on the player state: the
// player's game data registers itself as the current source.
#include <cstdint>
#include <stdexcept>

namespace ramparion {

class IPlayerWaveSource {
  public:
    virtual ~IPlayerWaveSource() = default;
    virtual int32_t CurrentWave() const = 0;

    // The registered source; throws std::logic_error when none is registered.
    static const IPlayerWaveSource& Current() {
        if (!current_) throw std::logic_error("No source of the player's wave is registered");
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }
    // The source must outlive its registration; nullptr unregisters.
    static void SetCurrent(const IPlayerWaveSource* source) { current_ = source; }

  private:
    static inline const IPlayerWaveSource* current_ = nullptr;
};

}  // namespace ramparion
