#pragma once
// Where mixed sound goes: a device, or nowhere. Samples are 32-bit float, interleaved stereo.
#include <cstddef>
#include <string>

namespace engine {

class AudioBackend {
  public:
    static constexpr int kChannels = 2;

    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    virtual int sampleRate() const = 0;
    // False when nothing would hear the samples: the mixer then only keeps time.
    virtual bool WantsSamples() const = 0;
    virtual void Submit(const float* interleaved, size_t frames) = 0;
};

}  // namespace engine
