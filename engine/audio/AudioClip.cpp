/*
 * Holds a sound as float samples, or as a bare length when there are none. LoadWav converts only
 * the sample format; the file's rate and channel count are kept for whoever plays the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(length < 0 ? 0 : length) {}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      samples_(std::move(samples)) {
    // Must precede the length, which divides by both: 44100 stereo samples at 22050 Hz are 22050
    // frames, or 1 second.
    if (frequency <= 0 || channels <= 0)
        throw std::invalid_argument("Audio clip " + name_ + " needs a frequency and channels");
    length_ = static_cast<float>(static_cast<double>(frames()) / frequency_);
}

float AudioClip::Sample(size_t frame, int channel) const {
    if (channels_ <= 0 || frame >= frames()) return 0.0f;
    // Channels past the last one repeat it, which is how a mono clip feeds both sides.
    int c = channel < channels_ ? channel : channels_ - 1;
    return samples_[frame * channels_ + c];
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &length))
        throw std::runtime_error("Cannot read sound " + file.string() + ": " + SDL_GetError());
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                                  wav.channels, wav.freq);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        throw std::runtime_error("Cannot convert sound " + file.string() + ": " + SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the grown data; 16-bit samples double in
    // size as floats.
    std::vector<Uint8> work(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) < 0)
        throw std::runtime_error("Cannot convert sound " + file.string() + ": " + SDL_GetError());
    // When built is 0 the data was already float and no conversion ran, so len_cvt is not used.
    size_t bytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // A file without samples becomes a silent clip of length 0.
    if (samples.empty()) return std::make_shared<AudioClip>(std::move(name), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), wav.freq, wav.channels, std::move(samples));
}

}  // namespace engine
