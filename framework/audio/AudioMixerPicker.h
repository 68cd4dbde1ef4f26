#pragma once
// Routes the audio source beside it into the music or the sound-effect group of the game's
// mixer, so the player's switches silence it too.
#include "engine/core/Component.h"

namespace ramparion {

class AudioMixerPicker : public engine::Component {
  public:
    enum class MixerGroup { None = 0, Music = 1, Sfx = 2 };

    explicit AudioMixerPicker(MixerGroup group = MixerGroup::None) : AudioMixerGroup(group) {}

    MixerGroup AudioMixerGroup;

  protected:
    // Throws std::runtime_error "Not pick mixer group" when left at None.
    void Awake() override;
};

}  // namespace ramparion
