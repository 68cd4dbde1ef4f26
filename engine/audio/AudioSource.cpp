/*
 * Keeps the play state of one sound: whether it runs, is paused, and how far into the clip it is.
 * It produces no samples itself; Play() registers it with the audio system, which reads its
 * position and volume for the mix and then calls Advance().
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback undisturbed.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warn("Cannot play a disabled audio source ({})", gameObject()->name());
        return;
    }
    // Registration happens on the first Play() and lasts through Stop() until OnDestroy().
    if (!registered_) {
        AudioSystem::Current().Register(this);
        registered_ = true;
    }
    if (playing_ && paused_) {
        paused_ = false;  // a paused source carries on where it stopped
        return;
    }
    playing_ = clip_ != nullptr;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

// Clamps to the clip, so without a clip the position is always 0.
void AudioSource::SetTime(double seconds) {
    double length = clip_ ? clip_->length() : 0;
    time_ = seconds < 0 ? 0 : (seconds > length ? length : seconds);
}

float AudioSource::EffectiveVolume() const {
    if (mute_) return 0.0f;
    return volume_ * (group_ ? group_->Gain() : 1.0f);
}

void AudioSource::Advance(double seconds) {
    if (!playing_ || paused_ || !clip_) return;
    double length = clip_->length();
    time_ += seconds;
    // Frame times are sums: a hair of slack lets thirty 1/60 s frames make half a second.
    constexpr double kSlack = 1e-7;
    if (time_ + kSlack < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot so loops hold their timing: at 1.2 s in a 0.5 s clip, play goes on
        // from about 0.2 s. Ending a hair early gives a tiny negative result, which becomes 0.
        time_ = std::fmod(time_ + kSlack, length) - kSlack;
        if (time_ < 0) time_ = 0;
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // FindService, unlike Service, doesn't create an audio system just to unregister from it.
    if (registered_)
        if (auto* system = Application::Current().FindService<AudioSystem>())
            system->Unregister(this);
    registered_ = false;
}

}  // namespace engine
