#pragma once
// One bus of an AudioMixer: sources routed to it are scaled by its volume and its parents'.
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
  public:
    // Levels at or below this are silence.
    static constexpr float kSilentDb = -80.0f;

    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer,
                    std::shared_ptr<AudioMixerGroup> parent);

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixer> mixer() const { return mixer_.lock(); }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db) { volumeDb_ = db; }

    // Linear gain of this group times that of every group above it.
    float Gain() const;
    static float DbToGain(float db);

  private:
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

}  // namespace engine
