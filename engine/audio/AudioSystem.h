#pragma once
// The audio service of an application: advances every playing source by the frame's real time
// and mixes them into the back end (an SDL2 device when there is one, else nothing) at the end
// of the frame. The same playback logic runs with or without a device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

namespace engine {

class Application;
class AudioSource;

class AudioSystem {
  public:
    explicit AudioSystem(Application& app);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    size_t PlayingCount() const;

    // Mixes `seconds` of sound and moves every source on; the frame loop calls it.
    void Mix(double seconds);

  private:
    void MixInto(std::vector<float>& out, size_t frames);

    Application& app_;
    uint64_t hook_ = 0;
    double lastUnscaled_ = 0;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    double carry_ = 0;  // fraction of a sample frame left from the last mix
    std::vector<float> buffer_;
};

}  // namespace engine
