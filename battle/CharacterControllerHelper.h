#pragma once
// Static helpers every controller uses: body capsules, trigger spheres that hold their world
// radius, and attack timing from the animator's clips.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"

namespace ramparion {

class CharacterControllerHelper {
  public:
    // Sizes are world units; the offset is added unscaled.
    static engine::CapsuleCollider* InitSelfCollider(engine::GameObject& object, float radius,
                                                     float height, float offsetHeight);
    static engine::GameObject* InstantiateObjectWithSphereCollider(const std::string& name,
                                                                   engine::GameObject& parent,
                                                                   float radius);
    // One attack cycle lasts 1 / atkSpeed: a slow attacker waits after its clip, a fast one
    // plays the clip faster.
    static void SetAnimatorSpeed(engine::Animator& animator, float atkSpeed, float clipAttackLength,
                                 float& timeWaitToAttack);
    static float GetClipAttackLength(const engine::Animator& animator);
    static float GetClipDieLength(const engine::Animator& animator);
    // Throws "Cannot find animation clip: <name>" when no clip has the name.
    static float GetClipLength(const engine::Animator& animator, std::string_view clipName);
    // The one-shot source a unit's attack sound plays from, on the sound-effects mixer group.
    static engine::AudioSource* AddAttackAudioSource(engine::GameObject& object,
                                                     std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace ramparion
