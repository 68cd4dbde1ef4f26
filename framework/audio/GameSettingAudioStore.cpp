/*
 * Reads and writes the audio switches through a data-access object that lives for one call. Load
 * and both savers hand their work to WithDao as a lambda, so the store keeps only its optional
 * configuration between calls.
 */
#include "framework/audio/GameSettingAudioStore.h"

#include <memory>
#include <stdexcept>

#include "data/storage/dao/GameSettingDAO.h"

namespace ramparion {
namespace {

std::unique_ptr<DiskData::GameSettingDAO> Open(const std::optional<DbConfiguration>& config) {
    if (config) return std::make_unique<DiskData::GameSettingDAO>(*config);
    return std::make_unique<DiskData::GameSettingDAO>();
}

// Disposes the data-access object also when its use throws.
template <class Fn>
auto WithDao(const std::optional<DbConfiguration>& config, Fn&& fn) {
    auto dao = Open(config);
    // Declared after dao and therefore destroyed before it: Dispose runs on an object that still
    // exists, and only once the result of fn has been built.
    struct Disposer {
        DiskData::GameSettingDAO& dao;
        ~Disposer() { dao.Dispose(); }
    } disposer{*dao};
    return fn(*dao);
}

}  // namespace

IAudioSettingsStore::Switches GameSettingAudioStore::Load() {
    return WithDao(config_, [](DiskData::GameSettingDAO& dao) {
        auto setting = dao.GetSingleOrDefault();
        if (!setting) throw std::runtime_error("No game setting record");
        return Switches{setting->Music, setting->SoundFx};
    });
}

void GameSettingAudioStore::SaveMusic(bool music) {
    WithDao(config_, [music](DiskData::GameSettingDAO& dao) { dao.UpdateMusic(music); });
}

void GameSettingAudioStore::SaveSoundFx(bool soundFx) {
    WithDao(config_, [soundFx](DiskData::GameSettingDAO& dao) { dao.UpdateSoundFx(soundFx); });
}

}  // namespace ramparion
