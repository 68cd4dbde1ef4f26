/*
 * Turns decibel levels into linear gain and multiplies it up the parent chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer,
                                 std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), mixer_(std::move(mixer)), parent_(std::move(parent)) {}

float AudioMixerGroup::DbToGain(float db) {
    if (db <= kSilentDb) return 0.0f;
    // -20 dB gives 0.1 and 0 dB gives 1; positive levels amplify.
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = DbToGain(volumeDb_);
    // Stops early at a silent group, since the product stays 0.
    for (const AudioMixerGroup* g = parent_.get(); g && gain > 0; g = g->parent_.get())
        gain *= DbToGain(g->volumeDb_);
    return gain;
}

}  // namespace engine
