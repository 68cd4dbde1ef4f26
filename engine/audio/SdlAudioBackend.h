#pragma once
// Sound output through an SDL2 audio device, fed from the main thread's mix once a frame.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
  public:
    // Null when SDL has no audio driver or device here (the caller then plays nothing).
    static std::unique_ptr<SdlAudioBackend> TryOpen();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string name() const override;
    int sampleRate() const override { return sampleRate_; }
    bool WantsSamples() const override { return true; }
    // Drops the frames when the device already holds a quarter second: fast-forwarded frames
    // must not pile up minutes of sound.
    void Submit(const float* interleaved, size_t frames) override;
    size_t QueuedFrames() const;

  private:
    SdlAudioBackend(uint32_t device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}
    uint32_t device_;
    int sampleRate_;
};

}  // namespace engine
