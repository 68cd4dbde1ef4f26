/*
 * Mixes the registered sources into interleaved stereo once a frame and hands the result to the
 * back end. An end-of-frame hook measures the unscaled time since the last mix and passes it to
 * Mix(), which renders that span first and then moves the sources on. Sources are held by Ref and
 * not owned, so entries whose source is gone are dropped at each mix.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"

namespace engine {

AudioSystem::AudioSystem(Application& app) : app_(app), lastUnscaled_(app.time().unscaledTime()) {
    // Headless runs (tests, servers, screenshots) never open a device.
    if (!app.headless()) backend_ = SdlAudioBackend::TryOpen();
    // backend_ is never null from here on, so the rest of the class uses it unchecked.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    hook_ = app_.AddPhaseHook(Phase::EndOfFrame, [this] {
        double now = app_.time().unscaledTime();
        double dt = now - lastUnscaled_;
        lastUnscaled_ = now;
        Mix(dt);
    });
}

AudioSystem::~AudioSystem() {
    app_.RemovePhaseHook(hook_);
}

AudioSystem& AudioSystem::Current() {
    return Application::Current().Service<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The leftover fraction was counted at the old back end's sample rate.
    carry_ = 0;
}

void AudioSystem::Register(AudioSource* source) {
    Ref<AudioSource> ref(source);
    // A source listed twice would be mixed twice and advance at double speed.
    if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(sources_, [source](const Ref<AudioSource>& r) { return r.get() == source; });
}

size_t AudioSystem::PlayingCount() const {
    return static_cast<size_t>(std::count_if(sources_.begin(), sources_.end(),
                                             [](const auto& r) { return r && r->isPlaying(); }));
}

void AudioSystem::MixInto(std::vector<float>& out, size_t frames) {
    const int rate = backend_->sampleRate();
    for (const auto& ref : sources_) {
        AudioSource* s = ref.get();
        if (!s || !s->isPlaying()) continue;
        const AudioClip& clip = *s->clip();
        float gain = s->EffectiveVolume();
        if (!clip.hasSamples() || gain <= 0) continue;
        // Resamples by stepping through the clip at its own rate and taking the nearest earlier
        // frame: a 24000 Hz clip on a 48000 Hz output has a step of 0.5, so each clip frame is
        // used twice.
        double step = static_cast<double>(clip.frequency()) / rate;
        double pos = s->time() * clip.frequency();
        size_t clipFrames = clip.frames();
        for (size_t i = 0; i < frames; ++i) {
            auto frame = static_cast<size_t>(pos);
            if (frame >= clipFrames) {
                // A clip that ends inside the span leaves the rest of the buffer to the other
                // sources.
                if (!s->loop()) break;
                pos = std::fmod(pos, static_cast<double>(clipFrames));
                frame = static_cast<size_t>(pos);
            }
            out[i * 2] += clip.Sample(frame, 0) * gain;
            out[i * 2 + 1] += clip.Sample(frame, 1) * gain;
            pos += step;
        }
    }
    // Clamped after all sources are summed, since clamping earlier would make the result depend on
    // their order.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
}

void AudioSystem::Mix(double seconds) {
    if (seconds < 0) seconds = 0;
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    if (backend_->WantsSamples()) {
        // Carrying the fraction stops whole-frame rounding from drifting: 0.01 s at 22050 Hz is
        // 220.5 frames, so one mix yields 220 and the next 221.
        double exact = seconds * backend_->sampleRate() + carry_;
        auto frames = static_cast<size_t>(exact);
        carry_ = exact - static_cast<double>(frames);
        if (frames > 0) {
            // MixInto adds to what is there, so the buffer must start at zero.
            buffer_.assign(frames * AudioBackend::kChannels, 0.0f);
            MixInto(buffer_, frames);
            backend_->Submit(buffer_.data(), frames);
        }
    }
    // Sources may stop or be destroyed while advancing: walk a copy.
    auto sources = sources_;
    // Runs after mixing because MixInto takes time() as the start of the span, and runs even when
    // the back end wants no samples, so clips still end on time.
    for (const auto& ref : sources)
        if (AudioSource* s = ref.get()) s->Advance(seconds);
}

}  // namespace engine
