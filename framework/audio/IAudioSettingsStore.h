#pragma once
// Where the music and sound-effect switches are kept between runs.
namespace ramparion {

class IAudioSettingsStore {
  public:
    struct Switches {
        bool Music = true;
        bool SoundFx = true;
    };

    virtual ~IAudioSettingsStore() = default;
    // Throws when there is nothing stored.
    virtual Switches Load() = 0;
    virtual void SaveMusic(bool music) = 0;
    virtual void SaveSoundFx(bool soundFx) = 0;
};

}  // namespace ramparion
