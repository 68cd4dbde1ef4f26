/*
 * Gives a unit with an attack clip its own audio source, set up but silent until someone plays it.
 */
#include "battle/attack/AttackSound.h"

#include "battle/CharacterCanAttackSerializeData.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {

engine::AudioSource* AttackSound::AddAttackAudio(engine::GameObject& unit) {
    auto* data = unit.GetComponent<CharacterCanAttackSerializeData>();
    if (!data || !data->AudioClipAttack) return nullptr;
    auto* source = unit.AddComponent<engine::AudioSource>();
    // Keeps the clip from sounding when the source is added, before any attack has landed.
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetClip(data->AudioClipAttack);
    if (AudioManager::HasInstance())
        source->SetOutputAudioMixerGroup(AudioManager::Instance().SfxMixerGroup());
    return source;
}

}  // namespace ramparion
