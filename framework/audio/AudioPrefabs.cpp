/*
 * Assembles the audio object in code: a mixer with two groups, child objects for the standing
 * sources and for one-shot ones, and an AudioManager wired to them. Register hands the builder to
 * the asset registry under the prefab's address. The music, click and battle clips are loaded
 * during the build, which waits for them; the other clips are stored only as addresses.
 */
#include "framework/audio/AudioPrefabs.h"

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {
namespace {

// The clip held for the object's life; a silent stand-in when the file is missing, so a build
// without its sounds still runs.
std::shared_ptr<const engine::AudioClip> ClipFor(engine::GameObject* owner, const char* address,
                                                 float fallbackLength) {
    auto handle = engine::AssetRegistry::Current().LoadAssetAsync<engine::AudioClip>(address);
    try {
        auto clip = handle.WaitForCompletion();
        // Ties the loaded clip to the owner, so no caller has to release it.
        handle.ReleaseWith(owner);
        return clip;
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot load sfx: {}", e.what());
        return std::make_shared<engine::AudioClip>(address, fallbackLength);
    }
}

engine::AudioSource* Source(engine::GameObject* holder,
                            std::shared_ptr<const engine::AudioClip> clip,
                            std::shared_ptr<engine::AudioMixerGroup> group, bool loop) {
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetClip(std::move(clip));
    return source;
}

}  // namespace

void AudioPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kAudioManager, &BuildAudioManager);
}

engine::GameObject* AudioPrefabs::BuildAudioManager(engine::GameObject* parent) {
    auto mixer = engine::AudioMixer::Create("Master");
    auto music = mixer->AddGroup("Music");
    auto sfx = mixer->AddGroup("SFX");
    // These names must match the ones AudioManager passes to SetFloat, or the switches would no
    // longer reach their groups.
    mixer->ExposeVolume(AudioManager::kMusicVol, music);
    mixer->ExposeVolume(AudioManager::kSfxVol, sfx);

    auto* root = engine::GameObject::Create("AudioManager", parent);
    auto* musicHolder = engine::GameObject::Create("Music", root);
    auto* clickHolder = engine::GameObject::Create("ButtonClick", root);
    auto* battleHolder = engine::GameObject::Create("PlayBattle", root);
    auto* sfxHolder = engine::GameObject::Create("Sfx", root);

    // All three clips are bound to root rather than to their own child, so they last as long as
    // the whole audio object. The battle source shares the music group, so the music switch covers
    // it too.
    auto* mainGame = Source(musicHolder, ClipFor(root, kMainGameClip, 4), music, true);
    auto* click = Source(clickHolder, ClipFor(root, kButtonClickClip, 0.06f), sfx, false);
    auto* battle = Source(battleHolder, ClipFor(root, kPlayBattleClip, 1.6f), music, true);

    auto* manager = root->AddComponent<AudioManager>();
    // The component may already be on its way out when AddComponent returns, as a copy of an
    // existing manager. It is then left unwired, and the caller still gets root.
    if (manager->IsDestroyed() || manager->IsDestroyPending()) return root;
    manager->masterMixer = mixer;
    manager->musicMixerGroup = music;
    manager->sfxMixerGroup = sfx;
    manager->mainGame = engine::Ref<engine::AudioSource>(mainGame);
    manager->asButtonClick = engine::Ref<engine::AudioSource>(click);
    manager->asPlayBattle = engine::Ref<engine::AudioSource>(battle);
    manager->gojSfx = engine::Ref<engine::GameObject>(sfxHolder);
    manager->refMsBattleWin = kBattleWinClip;
    manager->refMsBattleLose = kBattleLoseClip;
    manager->refSfxError = kErrorClip;
    manager->refSfxGotReward = kGotRewardClip;
    manager->refSfxSuccess = kSuccessClip;
    return root;
}

}  // namespace ramparion
