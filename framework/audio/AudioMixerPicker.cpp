/*
 * On Awake, points the audio source on the same object at the mixer group chosen in its field.
 */
#include "framework/audio/AudioMixerPicker.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {

void AudioMixerPicker::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    switch (AudioMixerGroup) {
        case MixerGroup::Music:
            // The manager's groups are read once, here, so they must be wired before this
            // component wakes.
            if (source)
                source->SetOutputAudioMixerGroup(AudioManager::Instance().MusicMixerGroup());
            break;
        case MixerGroup::Sfx:
            if (source) source->SetOutputAudioMixerGroup(AudioManager::Instance().SfxMixerGroup());
            break;
        default:
            throw std::runtime_error("Not pick mixer group");
    }
}

}  // namespace ramparion
