/*
 * Runs the audio manager against a real prefab, mixer and settings database. The fixture registers
 * and instantiates the manager's prefab and connects it to a store on a test database; the tests
 * then flip switches or play clips and look at mixer levels, stored rows and audio sources. Clips
 * loaded by address get a temporary source on gojSfx that goes away when the clip ends, so time is
 * moved with the Application's step calls.
 */
#include "framework/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "../../data/storage/TestDb.h"
#include "data/storage/Database.h"
#include "data/storage/records/GameSetting.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "framework/SingletonRegistry.h"
#include "framework/audio/AudioMixerPicker.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/audio/GameSettingAudioStore.h"

namespace ramparion {
namespace {

using DiskData::GameSetting;

class AudioManagerTest : public ::testing::Test {
  protected:
    // The order matters: the prefab must be registered before it is instantiated, and the manager
    // has to exist before it can be given its store. The members below, db among them, are already
    // constructed when this body runs.
    AudioManagerTest() {
        AudioPrefabs::Register(registry());
        registry().Instantiate(AudioPrefabs::kAudioManager);
        audio().SetSettingsStore(std::make_shared<GameSettingAudioStore>(db.Config()));
    }
    // Members are destroyed after this body, so the singletons go while the application and the
    // database still exist.
    ~AudioManagerTest() override { SingletonRegistry::ResetAllForTest(); }

    engine::AssetRegistry& registry() { return engine::AssetRegistry::Current(); }
    AudioManager& audio() { return AudioManager::Instance(); }

    // Writes the settings row. Tests that load or save settings call this first, except the one
    // about the missing row.
    void SeedSetting(bool music, bool soundFx) {
        auto row = std::make_shared<GameSetting>();
        row->Music = music;
        row->SoundFx = soundFx;
        Database store = Database::Open(db.Config());
        store.Write([&] { store.Add(row); });
    }
    // Opens the database anew, so the checks see what was really stored and not the manager's own
    // state. Returns null when there is no row, so callers that use the result directly must have
    // seeded one.
    std::shared_ptr<GameSetting> Stored() {
        Database store = Database::Open(db.Config());
        auto rows = store.All<GameSetting>();
        return rows.empty() ? nullptr : rows.front();
    }
    float Level(const char* parameter) {
        // A start value unlike any expected level, so a read that wrote nothing cannot pass for
        // -80 or 0.
        float value = 1234;
        EXPECT_TRUE(audio().masterMixer->GetFloat(parameter, value)) << parameter;
        return value;
    }
    void RegisterClip(const std::string& address, float length) {
        registry().RegisterAsset<engine::AudioClip>(
            address, std::make_shared<engine::AudioClip>(address, length));
    }
    // Each loaded sound that is playing has one source here, so the count tells how many are
    // running.
    size_t TemporarySources() {
        return audio().gojSfx->GetComponents<engine::AudioSource>().size();
    }

    test::TestDb db;
    engine::Application app;
};

TEST_F(AudioManagerTest, SwitchingMusicOffSilencesAndStoresIt) {
    SeedSetting(true, true);
    audio().SetMusic(false);
    // A switch that is off sets its mixer parameter to -80 and one that is on to 0. The other
    // channel must keep its level and its stored value.
    EXPECT_FLOAT_EQ(Level(AudioManager::kMusicVol), -80.0f);
    EXPECT_FLOAT_EQ(Level(AudioManager::kSfxVol), 0.0f);
    EXPECT_FALSE(audio().Music());
    EXPECT_FALSE(Stored()->Music);
    EXPECT_TRUE(Stored()->SoundFx);

    audio().SetSoundFx(false);
    EXPECT_FLOAT_EQ(Level(AudioManager::kSfxVol), -80.0f);
    EXPECT_FALSE(Stored()->SoundFx);
    audio().SetMusic(true);
    EXPECT_FLOAT_EQ(Level(AudioManager::kMusicVol), 0.0f);
    EXPECT_TRUE(Stored()->Music);
}

TEST_F(AudioManagerTest, MemoryOnlySwitchesAreUndoneByTheStoredValues) {
    SeedSetting(true, false);
    // Changes the mixer but not the row, so the later load finds music still on and brings the
    // level from -80 back to 0.
    audio().SetMusicOnlyMem(false);
    EXPECT_FLOAT_EQ(Level(AudioManager::kMusicVol), -80.0f);
    EXPECT_TRUE(Stored()->Music);
    audio().LoadSettingFromDisk();
    EXPECT_TRUE(audio().Music());
    EXPECT_FALSE(audio().SoundFx());
    EXPECT_FLOAT_EQ(Level(AudioManager::kMusicVol), 0.0f);
    EXPECT_FLOAT_EQ(Level(AudioManager::kSfxVol), -80.0f);
}

TEST_F(AudioManagerTest, MissingSettingFailsLoadingAndSavingAfterTheMixerSwitched) {
    EXPECT_THROW(audio().LoadSettingFromDisk(), std::runtime_error);
    EXPECT_ANY_THROW(audio().SetMusic(false));
    // The mixer is switched before the save is tried, so the failed save leaves the music silent.
    EXPECT_FLOAT_EQ(Level(AudioManager::kMusicVol), -80.0f);
}

TEST_F(AudioManagerTest, MutingMainMusicPausesItAndUnmutingPlays) {
    audio().SetMuteMainMusic(true);
    EXPECT_TRUE(audio().mainGame->mute());
    EXPECT_FALSE(audio().mainGame->isPlaying());
    audio().SetMuteMainMusic(false);
    EXPECT_FALSE(audio().mainGame->mute());
    EXPECT_TRUE(audio().mainGame->isPlaying());
}

TEST_F(AudioManagerTest, ButtonClickCompletionWaitsTheClipOnRealTime) {
    // Game time stands still at scale 0, so the callback can arrive only if the wait runs on real
    // time.
    app.time().SetTimeScale(0);
    bool done = false;
    audio().PlayButtonClick([&] { done = true; });
    EXPECT_TRUE(audio().asButtonClick->isPlaying());
    const float length = audio().asButtonClick->clip()->length();
    app.StepSeconds(length * 0.5);
    EXPECT_FALSE(done);
    // Together the two steps last the clip's length plus 0.05 s, a small margin past its end.
    app.StepSeconds(length * 0.5 + 0.05);
    EXPECT_TRUE(done);
}

TEST_F(AudioManagerTest, TwoRewardSoundsOverlapOnTheirOwnSourcesUntilEachClipEnds) {
    RegisterClip("Assets/Audio/Reward.wav", 0.5f);
    audio().refSfxGotReward = "Assets/Audio/Reward.wav";
    audio().PlayGotReward();
    audio().PlayGotReward();
    EXPECT_EQ(TemporarySources(), 0u);  // the loads end on a later frame
    app.StepFrames(1);
    ASSERT_EQ(TemporarySources(), 2u);
    for (auto* source : audio().gojSfx->GetComponents<engine::AudioSource>()) {
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->outputAudioMixerGroup(), audio().SfxMixerGroup());
    }
    // The same clip plays twice and each playback holds its own reference; both are given back
    // when the sources go.
    EXPECT_EQ(registry().ReferenceCount("Assets/Audio/Reward.wav"), 2);
    // Longer than the 0.5 s clip, so both sounds have ended.
    app.StepSeconds(0.6);
    EXPECT_EQ(TemporarySources(), 0u);
    EXPECT_EQ(registry().ReferenceCount("Assets/Audio/Reward.wav"), 0);
}

TEST_F(AudioManagerTest, FadeInLongerThanTheClipIsSkipped) {
    RegisterClip("Assets/Audio/Short.wav", 0.8f);
    RegisterClip("Assets/Audio/Long.wav", 3.0f);
    // The fade of 1.0 s does not fit into the 0.8 s clip, so the volume is full from the start.
    audio().LoadAndPlay("Assets/Audio/Short.wav", AudioManager::Type::Music, 1.0f, 1);
    app.StepFrames(1);
    auto sources = audio().gojSfx->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_FLOAT_EQ(sources[0]->volume(), 1.0f);
    EXPECT_EQ(sources[0]->outputAudioMixerGroup(), audio().MusicMixerGroup());

    audio().LoadAndPlay("Assets/Audio/Long.wav", AudioManager::Type::None, 1.0f, 1);
    app.StepFrames(1);
    sources = audio().gojSfx->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // One frame into a fade of 1.0 s the volume has barely left zero. The short clip is still
    // playing, which puts the long one at index 1.
    EXPECT_LT(sources[1]->volume(), 0.1f);
    // Type::None leaves the source without a mixer group.
    EXPECT_EQ(sources[1]->outputAudioMixerGroup(), nullptr);
    app.StepSeconds(1.1);
    // Uses the list fetched earlier on purpose: the short clip has run out by now, so in a new
    // list the long one would no longer be at index 1.
    EXPECT_FLOAT_EQ(sources[1]->volume(), 1.0f);
}

TEST_F(AudioManagerTest, CallbacksFramePlaybackAndTheWaitIsInGameTime) {
    RegisterClip("Assets/Audio/Win.wav", 1.5f);
    app.time().SetTimeScale(3);
    int started = 0, ended = 0;
    audio().LoadAndPlay(
        "Assets/Audio/Win.wav", AudioManager::Type::SFX, 0, 1, [&] { ++started; },
        [&] { ++ended; });
    app.StepFrames(1);
    // The start callback waits for the load, so it needs the frame step first.
    EXPECT_EQ(started, 1);
    app.StepSeconds(0.55);  // 1.65 s of game time
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(TemporarySources(), 0u);
}

TEST_F(AudioManagerTest, UnloadableClipIsLoggedAndPlaysNothing) {
    engine::LogCapture log;
    bool started = false;
    audio().LoadAndPlay("Assets/Audio/Missing.wav", AudioManager::Type::SFX, 0, 1,
                        [&] { started = true; });
    app.StepFrames(2);
    // The failed load shows up as a log entry and not as an exception, and the start callback is
    // not run.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot load sfx"));
    EXPECT_FALSE(started);
    EXPECT_EQ(TemporarySources(), 0u);
}

TEST_F(AudioManagerTest, MixerPickerRoutesItsSourceOrFails) {
    struct Case {
        AudioMixerPicker::MixerGroup group;
        std::shared_ptr<engine::AudioMixerGroup> expected;
    };
    for (const Case& c : {Case{AudioMixerPicker::MixerGroup::Music, audio().MusicMixerGroup()},
                          Case{AudioMixerPicker::MixerGroup::Sfx, audio().SfxMixerGroup()}}) {
        auto* go = engine::GameObject::Create("Speaker");
        // The source has to be there before the picker, which sets the source's group while it is
        // being added.
        auto* source = go->AddComponent<engine::AudioSource>();
        go->AddComponent<AudioMixerPicker>(c.group);
        EXPECT_EQ(source->outputAudioMixerGroup(), c.expected);
    }
    auto* go = engine::GameObject::Create("Unpicked");
    go->AddComponent<engine::AudioSource>();
    try {
        // No group is passed here, and the error comes straight out of AddComponent.
        go->AddComponent<AudioMixerPicker>();
        ADD_FAILURE() << "an unpicked group was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not pick mixer group");
    }
}

}  // namespace
}  // namespace ramparion
