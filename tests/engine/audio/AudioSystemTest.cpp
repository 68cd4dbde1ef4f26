/*
 * Plays sources through a headless application and checks their state, the mixer's gains and the
 * samples that reach the backend. The fixture routes two groups through one mixer, and time moves
 * when a test steps the app, a sixtieth of a second per frame. Tests of play state need only a
 * clip with a length; the mixing test swaps in a recording backend to see real samples. The SDL
 * tests choose a driver through an environment variable before opening it, and the last test reads
 * WAV files written here field by field.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ScopedEnv.h"
#include "engine/core/TempDir.h"

namespace engine {
namespace {

// Keeps what the mixer sends, as a device would play it.
class RecordingBackend final : public AudioBackend {
  public:
    explicit RecordingBackend(std::vector<float>* out) : out_(out) {}
    std::string name() const override { return "recording"; }
    int sampleRate() const override { return 48000; }
    bool WantsSamples() const override { return true; }
    void Submit(const float* data, size_t frames) override {
        // Each call replaces the samples, so the vector holds only the latest block, while total
        // keeps adding up.
        out_->assign(data, data + frames * kChannels);
        total += frames;
    }
    size_t total = 0;

  private:
    std::vector<float>* out_;
};

// Mono clip with one constant value: a mixed sample is then a plain product and sum, whatever the
// play position.
std::shared_ptr<AudioClip> Tone(float value, float seconds, int rate = 48000) {
    return std::make_shared<AudioClip>(
        "tone", rate, 1, std::vector<float>(static_cast<size_t>(seconds * rate), value));
}

class AudioSystemTest : public ::testing::Test {
  protected:
    AudioSystemTest() {
        music = mixer->AddGroup("Music");
        sfx = mixer->AddGroup("SFX");
        mixer->ExposeVolume("musicVol", music);
        mixer->ExposeVolume("sfxVol", sfx);
    }

    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip,
                            std::shared_ptr<AudioMixerGroup> group = nullptr) {
        auto* go = GameObject::Create("source");
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetOutputAudioMixerGroup(std::move(group));
        return s;
    }

    Application app;
    AudioSystem& audio = app.Service<AudioSystem>();
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("MasterMixer");
    std::shared_ptr<AudioMixerGroup> music, sfx;
};

TEST_F(AudioSystemTest, HeadlessRunsUseTheNullBackEnd) {
    EXPECT_EQ(audio.backend().name(), "null");
}

struct GainCase {
    float db;
    float gain;
};

class MixerGainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(MixerGainTest, DecibelsBecomeGain) {
    EXPECT_NEAR(AudioMixerGroup::DbToGain(GetParam().db), GetParam().gain, 1e-4f);
}

// Gain is 10^(dB / 20): -20 gives 0.1 and 6.0206 gives 2. From -80 down the expected gain is zero,
// though the formula would still give 0.0001 there; ExposedParametersDriveTheirGroups checks that
// this zero is exact.
INSTANTIATE_TEST_SUITE_P(Levels, MixerGainTest,
                         ::testing::Values(GainCase{0, 1}, GainCase{-6.0206f, 0.5f},
                                           GainCase{-20, 0.1f}, GainCase{-80, 0}, GainCase{-120, 0},
                                           GainCase{6.0206f, 2}));

TEST_F(AudioSystemTest, ExposedParametersDriveTheirGroups) {
    EXPECT_TRUE(mixer->SetFloat("musicVol", -80));
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat("musicVol", v));
    EXPECT_EQ(v, -80);
    EXPECT_EQ(music->Gain(), 0.0f);
    EXPECT_EQ(sfx->Gain(), 1.0f);
    EXPECT_FALSE(mixer->SetFloat("voiceVol", 0));
    EXPECT_FALSE(mixer->GetFloat("voiceVol", v));
    // The master's level multiplies into its groups: sfx itself stays at 0 dB but halves.
    mixer->master()->SetVolumeDb(-6.0206f);
    EXPECT_NEAR(sfx->Gain(), 0.5f, 1e-4f);
    EXPECT_THROW(mixer->AddGroup("Music"), std::invalid_argument);
    EXPECT_EQ(mixer->ExposedParameters(), (std::vector<std::string>{"musicVol", "sfxVol"}));
}

TEST_F(AudioSystemTest, EffectiveVolumeFollowsMuteVolumeAndGroup) {
    auto* s = MakeSource(Tone(0.5f, 1), sfx);
    s->SetVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.5f);
    mixer->SetFloat("sfxVol", -80);
    EXPECT_EQ(s->EffectiveVolume(), 0.0f);
    // Back to full level, so that only the mute can explain the zero below.
    mixer->SetFloat("sfxVol", 0);
    s->SetMute(true);
    EXPECT_EQ(s->EffectiveVolume(), 0.0f);
}

TEST_F(AudioSystemTest, ClipPlaysForItsLengthInRealTime) {
    auto* s = MakeSource(std::make_shared<AudioClip>("click", 0.5f));
    app.time().SetTimeScale(0);  // a paused game still hears its clicks end
    s->Play();
    EXPECT_EQ(audio.PlayingCount(), 1u);
    // 0.5 s is 30 frames of 1/60 s: still playing after 29, over on the next.
    app.StepFrames(29);
    EXPECT_TRUE(s->isPlaying());
    app.Step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST_F(AudioSystemTest, LoopingPauseAndStop) {
    auto* s = MakeSource(std::make_shared<AudioClip>("theme", 1.0f));
    s->SetLoop(true);
    s->Play();
    // 90 frames are 1.5 s, so the one-second loop stands at 0.5 in its second pass.
    app.StepFrames(90);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    s->Pause();
    app.StepFrames(30);
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    s->Play();  // resumes a paused source
    app.StepFrames(6);
    EXPECT_NEAR(s->time(), 0.6, 1e-6);
    // Play resumes a paused source, so UnPause has to come first to reach the case where it starts
    // over.
    s->Pause();
    s->UnPause();
    s->Play();  // restarts a playing one
    EXPECT_EQ(s->time(), 0.0);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioSystemTest, DeactivatingStopsAndDisabledSourcesDoNotPlay) {
    auto* s = MakeSource(std::make_shared<AudioClip>("theme", 5.0f));
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "disabled audio source"));
}

TEST_F(AudioSystemTest, PlayOnAwakePlaysWhenEnabled) {
    auto* s = MakeSource(std::make_shared<AudioClip>("theme", 5.0f));
    // Play on awake is on without being set here. The clip arrives after the component is added,
    // so the source is switched off and on to trigger it.
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    s->SetPlayOnAwake(false);
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSystemTest, MixAddsSourcesScaledByTheirVolume) {
    std::vector<float> out;
    auto backend = std::make_unique<RecordingBackend>(&out);
    // SetBackend takes ownership, so a plain pointer is kept to read the total later.
    RecordingBackend* rec = backend.get();
    audio.SetBackend(std::move(backend));
    auto* a = MakeSource(Tone(0.5f, 1), music);
    auto* b = MakeSource(Tone(0.25f, 1), sfx);
    a->SetVolume(0.5f);
    mixer->SetFloat("musicVol", -6.0206f);
    a->Play();
    b->Play();
    app.Step();
    ASSERT_EQ(out.size(), 800u * 2);  // 1/60 s at 48 kHz, stereo
    // Tone 0.5, source volume 0.5 and group gain 0.5 make 0.125; the second source adds 0.25, so
    // 0.375 is expected.
    EXPECT_NEAR(out.front(), 0.5f * 0.5f * 0.5f + 0.25f, 1e-4f);
    EXPECT_NEAR(out.back(), out.front(), 1e-6f);
    mixer->SetFloat("sfxVol", -80);
    a->SetMute(true);
    app.Step();
    EXPECT_EQ(out.front(), 0.0f);
    // With the two steps above this makes 60 frames of 800 samples; the silent ones count too.
    app.StepFrames(58);
    EXPECT_EQ(rec->total, 48000u);  // no sample frame lost or doubled over a second
}

TEST(SdlAudioBackendTest, OpensTheDummyDriverAndFailsQuietlyWithoutOne) {
    {
        testing::ScopedEnv env("SDL_AUDIODRIVER", "dummy");
        auto backend = SdlAudioBackend::TryOpen();
        ASSERT_NE(backend, nullptr);
        EXPECT_EQ(backend->name(), "sdl:dummy");
        std::vector<float> silence(2 * 800, 0.0f);
        backend->Submit(silence.data(), 800);
    }
    testing::ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(SdlAudioBackend::TryOpen(), nullptr);
    ApplicationOptions windowed;
    windowed.headless = false;
    Application app(windowed);
    EXPECT_EQ(app.Service<AudioSystem>().backend().name(), "null");
}

// Without a sound card, the ALSA driver's probes print nothing of their own: the game says once
// that sound is off (or plays, where a card exists).
TEST(SdlAudioBackendTest, AlsaWithoutACardKeepsTheTerminalQuiet) {
    testing::TempDir dir;
    const std::string file = (dir / "stderr.txt").string();
    testing::ScopedEnv env("SDL_AUDIODRIVER", "alsa");
    LogCapture logs;
    // Text still buffered must reach the real stderr before descriptor 2 is swapped.
    std::fflush(stderr);
    // The swap is made at descriptor level because a C library such as ALSA writes to stderr
    // directly, past the captured log.
    const int saved = dup(2);
    const int sink = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(sink, 0);
    dup2(sink, 2);
    close(sink);
    // The backend is a temporary, so it is also closed while the output still goes to the file.
    const bool opened = SdlAudioBackend::TryOpen() != nullptr;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::ifstream in(file);
    const std::string printed((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    if (!opened) {
        EXPECT_EQ(logs.Count(LogLevel::Info), 1u);
        EXPECT_TRUE(logs.Contains(LogLevel::Info, "sound is off"));
    }
}

// Writes a 44-byte header and then 16-bit mono samples. Numbers go out in the host's byte order,
// which matches WAV only on a little-endian machine. For 4800 samples data is 9600 and the RIFF
// size 9636.
void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate) {
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, static_cast<uint32_t>(rate));
    u32(o, static_cast<uint32_t>(rate * 2));
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    o.write(reinterpret_cast<const char*>(samples.data()), data);
}

TEST(AudioClipTest, ReadsWavFilesAndNamesTheBadOnes) {
    testing::TempDir dir;
    // 16384 / 32768 is 0.5, and 4800 samples at 48000 Hz last 0.1 s.
    WriteWav(dir / "click.wav", std::vector<int16_t>(4800, 16384), 48000);
    auto clip = AudioClip::LoadWav(dir / "click.wav", "click");
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->Sample(10, 0), 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Sample(10, 1), 0.5f, 1e-3f);  // mono feeds both sides
    // One past the last sample reads as silence.
    EXPECT_EQ(clip->Sample(4800, 0), 0.0f);

    dir.Write("broken.wav", "RIFF????WAVEjunk");
    // Caught by hand because the message must name the file, not just the type match.
    try {
        AudioClip::LoadWav(dir / "broken.wav", "broken");
        FAIL() << "a damaged file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.wav"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
