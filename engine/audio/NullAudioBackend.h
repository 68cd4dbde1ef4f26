#pragma once
// The back end of machines without a sound device (and of headless runs): plays nothing.
#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
  public:
    std::string name() const override { return "null"; }
    int sampleRate() const override { return 48000; }
    bool WantsSamples() const override { return false; }
    void Submit(const float*, size_t) override {}
};

}  // namespace engine
