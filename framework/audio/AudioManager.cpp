/*
 * Applies the music and effects switches to the mixer and plays sounds from wired sources or from
 * clips loaded on demand. A one-shot clip goes through LoadAndPlay, whose completion handler adds
 * a source under gojSfx and starts RemoveTemporaryRt, which releases the clip and destroys the
 * source after the clip's length. The setters and play methods tolerate a mixer, source or holder
 * that is not wired.
 */
#include "framework/audio/AudioManager.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "framework/audio/GameSettingAudioStore.h"

namespace ramparion {

void AudioManager::Awake() {
    MonoSingleton::Awake();
}

IAudioSettingsStore& AudioManager::SettingsStore() {
    // Made on first use, so a store given earlier through SetSettingsStore is kept and the default
    // is not created.
    if (!settingsStore_) settingsStore_ = std::make_shared<GameSettingAudioStore>();
    return *settingsStore_;
}

void AudioManager::SetMusicValue(bool value) {
    music = value;
    // Without a mixer only the flag changes; a mixer assigned later gets its level at the next
    // setter call.
    if (masterMixer) masterMixer->SetFloat(kMusicVol, value ? kOnDb : kOffDb);
}

void AudioManager::SetSoundFxValue(bool value) {
    soundFx = value;
    if (masterMixer) masterMixer->SetFloat(kSfxVol, value ? kOnDb : kOffDb);
}

void AudioManager::LoadSettingFromDisk() {
    // Both switches are read before either is applied, so a throwing Load leaves the current ones
    // untouched.
    const IAudioSettingsStore::Switches stored = SettingsStore().Load();
    SetMusicValue(stored.Music);
    SetSoundFxValue(stored.SoundFx);
}

void AudioManager::SetMusic(bool val) {
    SetMusicValue(val);
    SettingsStore().SaveMusic(val);
}

void AudioManager::SetSoundFx(bool val) {
    SetSoundFxValue(val);
    SettingsStore().SaveSoundFx(val);
}

void AudioManager::SetMuteMainMusic(bool val) {
    engine::AudioSource* source = mainGame.get();
    if (!source) return;
    source->SetMute(val);
    if (val)
        source->Pause();
    else
        source->Play();
}

void AudioManager::PlayButtonClick() {
    if (engine::AudioSource* source = asButtonClick.get()) {
        source->Stop();
        source->Play();
    }
}

void AudioManager::PlayButtonClick(std::function<void()> completeAction) {
    PlayButtonClick();
    engine::AudioSource* source = asButtonClick.get();
    // Without a source or clip the length is 0, and the action is still run by the routine.
    const float length = source && source->clip() ? source->clip()->length() : 0.0f;
    StartRoutine(AfterRealtimeRt(length, std::move(completeAction)));
}

void AudioManager::PlayGotReward() {
    LoadAndPlay(refSfxGotReward, Type::SFX, 0, 1);
}

void AudioManager::PlayBattleWin() {
    LoadAndPlay(refMsBattleWin, Type::Music, 1, winMusicVolume);
}

void AudioManager::PlayBattleLose() {
    LoadAndPlay(refMsBattleLose, Type::Music, 1, loseMusicVolume);
}

void AudioManager::LoadAndPlay(const std::string& assetReference, Type type, float timeFadeIn,
                               float /*volume*/, std::function<void()> startAudioCallback,
                               std::function<void()> destroyAudioCallback) {
    auto handle =
        engine::AssetRegistry::Current().LoadAssetAsync<engine::AudioClip>(assetReference);
    // The load may complete after this manager is gone, so the handler holds a Ref and looks the
    // manager up again instead of using `this`.
    engine::Ref<AudioManager> self(this);
    handle.Completed([self, type, timeFadeIn, start = std::move(startAudioCallback),
                      done = std::move(destroyAudioCallback)](const auto& loaded) {
        // On a failed load neither callback runs, so a caller must not count on
        // destroyAudioCallback as its only end signal.
        if (loaded.Status() != engine::AssetStatus::Succeeded) {
            engine::Log::Error("Cannot load sfx");
            return;
        }
        AudioManager* manager = self.get();
        engine::GameObject* holder = manager ? manager->gojSfx.get() : nullptr;
        if (!holder) {
            // RemoveTemporaryRt will not be started on this path, so the clip is given back here.
            loaded.Release();
            return;
        }
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        if (type == Type::Music) source->SetOutputAudioMixerGroup(manager->musicMixerGroup);
        if (type == Type::SFX) source->SetOutputAudioMixerGroup(manager->sfxMixerGroup);
        std::shared_ptr<engine::AudioClip> clip = loaded.Get();
        source->SetClip(clip);
        source->Play();
        if (start) start();
        const float length = clip->length();
        // The fade must be shorter than the clip: 1 s on a 3 s clip rises from volume 0 to 1,
        // while on a 0.8 s clip it is skipped and plays at the source's own volume.
        if (timeFadeIn > 0 && timeFadeIn < length) {
            source->SetVolume(0);
            // The tween reaches the source through a Ref, since the source can be destroyed while
            // the tween still runs.
            engine::Ref<engine::AudioSource> faded(source);
            engine::TweenManager::Current()
                .To<float>([faded] { return faded ? faded->volume() : 1.0f; },
                           [faded](const float& v) {
                               if (faded) faded->SetVolume(v);
                           },
                           1.0f, timeFadeIn)
                .SetLink(source);
        }
        manager->StartRoutine(manager->RemoveTemporaryRt(
            loaded, engine::Ref<engine::AudioSource>(source), length, done));
    });
}

// Both routines take their parameters by value: the coroutine outlives the call, and a reference
// to a caller's temporary would dangle after the first co_await.
engine::Routine AudioManager::AfterRealtimeRt(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (action) action();
}

engine::Routine AudioManager::RemoveTemporaryRt(engine::AssetHandle<engine::AudioClip> clip,
                                                engine::Ref<engine::AudioSource> source,
                                                float seconds,
                                                std::function<void()> destroyAudioCallback) {
    co_await engine::WaitForSeconds(seconds);
    clip.Release();
    if (source) engine::Destroy(source.get());
    // Last, so the callback runs when the clip is released and the source's destruction has been
    // requested.
    if (destroyAudioCallback) destroyAudioCallback();
}

}  // namespace ramparion
