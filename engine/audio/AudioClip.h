#pragma once
// A sound: its length and, when it came from a file, its samples (32-bit float, interleaved).
// A clip without samples still has a length and plays as silence.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // A silent clip of `length` seconds.
    AudioClip(std::string name, float length);
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Reads a WAV file; throws std::runtime_error naming the file when it cannot.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    bool hasSamples() const { return !samples_.empty(); }
    // Sample of `channel` at `frame`; 0 outside the clip (a mono clip feeds every channel).
    float Sample(size_t frame, int channel) const;

  private:
    std::string name_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    std::vector<float> samples_;
};

}  // namespace engine
