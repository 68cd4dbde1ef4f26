#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <dlfcn.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints every failed probe (no card, no configuration) straight to stderr; SDL loads it
// at run time, so its message hook is reached the same way. The failure itself still comes
// back through SDL as one line.
void QuietAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
        if (!alsa) return true;  // no ALSA here: nothing to quieten; kept open while SDL uses it
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&IgnoreAlsaMessage);
        return true;
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::TryOpen() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No audio driver, sound is off: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Info("No audio device, sound is off: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, have.freq));
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("sdl:") + (driver ? driver : "?");
}

size_t SdlAudioBackend::QueuedFrames() const {
    return SDL_GetQueuedAudioSize(device_) / (sizeof(float) * kChannels);
}

void SdlAudioBackend::Submit(const float* interleaved, size_t frames) {
    size_t queued = QueuedFrames();
    if (frames == 0 || queued > static_cast<size_t>(sampleRate_ / 4)) return;
    if (queued == 0) {
        // Starting (or after a stall): a cushion of silence so one late frame is not a click.
        std::vector<float> cushion(static_cast<size_t>(sampleRate_ / 30) * kChannels, 0.0f);
        SDL_QueueAudio(device_, cushion.data(),
                       static_cast<Uint32>(cushion.size() * sizeof(float)));
    }
    if (SDL_QueueAudio(device_, interleaved,
                       static_cast<Uint32>(frames * sizeof(float) * kChannels)) != 0)
        Log::Error("Cannot queue sound: {}", SDL_GetError());
}

}  // namespace engine
