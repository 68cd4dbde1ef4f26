#pragma once
// The game's sound output: the music and sound-effect switches (mixer levels, stored in the
// player's database), the background music, the button click, and one-shot clips loaded by
// address onto temporary sources.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/MonoSingleton.h"
#include "framework/audio/IAudioSettingsStore.h"

namespace ramparion {

class AudioManager : public MonoSingleton<AudioManager> {
  public:
    enum class Type { None = 0, Music = 1, SFX = 2 };

    static constexpr const char* kMusicVol = "musicVol";
    static constexpr const char* kSfxVol = "sfxVol";
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;

    // Wired by the audio object's builder.
    std::shared_ptr<engine::AudioMixer> masterMixer;
    std::shared_ptr<engine::AudioMixerGroup> musicMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> sfxMixerGroup;
    engine::Ref<engine::AudioSource> mainGame;
    engine::Ref<engine::AudioSource> asButtonClick;
    engine::Ref<engine::AudioSource> asPlayBattle;
    engine::Ref<engine::GameObject> gojSfx;
    std::string refMsBattleWin;
    std::string refMsBattleLose;
    std::string refSfxError;
    std::string refSfxGotReward;
    std::string refSfxSuccess;
    float winMusicVolume = 1;
    float loseMusicVolume = 1;
    float mainMusicVolume = 1;
    float battleMusicVolume = 1;

    bool Music() const { return music; }
    // Sets the mixer at once; saves nothing.
    void SetMusicValue(bool value);
    bool SoundFx() const { return soundFx; }
    void SetSoundFxValue(bool value);
    const std::shared_ptr<engine::AudioMixerGroup>& MusicMixerGroup() const {
        return musicMixerGroup;
    }
    const std::shared_ptr<engine::AudioMixerGroup>& SfxMixerGroup() const { return sfxMixerGroup; }

    // The stored switches, applied without saving; throws when none are stored.
    void LoadSettingFromDisk();
    // Applied, then saved; a storage error reaches the caller after the mixer has switched.
    void SetMusic(bool val);
    void SetSoundFx(bool val);
    void SetMusicOnlyMem(bool val) { SetMusicValue(val); }
    void SetSoundFxOnlyMem(bool val) { SetSoundFxValue(val); }
    void SetMuteMainMusic(bool val);

    void PlayButtonClick();
    // Runs `completeAction` once the click clip's length has passed in real time.
    void PlayButtonClick(std::function<void()> completeAction);
    void PlayGotReward();
    void PlayBattleWin();
    void PlayBattleLose();
    void PlayBattle() {}
    // Loads the clip, plays it once on a temporary source under gojSfx, and removes that
    // source after the clip's length in game time. `volume` has no effect.
    void LoadAndPlay(const std::string& assetReference, Type type, float timeFadeIn, float volume,
                     std::function<void()> startAudioCallback = nullptr,
                     std::function<void()> destroyAudioCallback = nullptr);

    // The player's database unless a store was given (tests, tools).
    void SetSettingsStore(std::shared_ptr<IAudioSettingsStore> store) {
        settingsStore_ = std::move(store);
    }
    IAudioSettingsStore& SettingsStore();

  protected:
    void Awake() override;

  private:
    engine::Routine AfterRealtimeRt(float seconds, std::function<void()> action);
    engine::Routine RemoveTemporaryRt(engine::AssetHandle<engine::AudioClip> clip,
                                      engine::Ref<engine::AudioSource> source, float seconds,
                                      std::function<void()> destroyAudioCallback);

    bool music = true;
    bool soundFx = true;
    std::shared_ptr<IAudioSettingsStore> settingsStore_;
};

}  // namespace ramparion
