#include "battle/CharacterControllerHelper.h"

#include <stdexcept>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {

engine::CapsuleCollider* CharacterControllerHelper::InitSelfCollider(engine::GameObject& object,
                                                                     float radius, float height,
                                                                     float offsetHeight) {
    engine::Vector3 scale = object.transform().lossyScale();
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    float localHeight = scale.y != 0 ? height / scale.y : height;
    capsule->SetHeight(localHeight);
    capsule->SetCenter({0, localHeight * 0.5f + offsetHeight, 0});
    capsule->SetRadius(scale.x != 0 ? radius / scale.x : radius);
    return capsule;
}

engine::GameObject* CharacterControllerHelper::InstantiateObjectWithSphereCollider(
    const std::string& name, engine::GameObject& parent, float radius) {
    engine::GameObject* child = engine::GameObject::Create(name);
    auto* sphere = child->AddComponent<engine::SphereCollider>();
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(engine::Vector3::zero());
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    float parentScale = parent.transform().lossyScale().x;
    float s = parentScale != 0 ? 1 / parentScale : 1;
    child->transform().SetLocalScale({s, s, s});
    return child;
}

void CharacterControllerHelper::SetAnimatorSpeed(engine::Animator& animator, float atkSpeed,
                                                 float clipAttackLength, float& timeWaitToAttack) {
    float ratio = atkSpeed / (1 / clipAttackLength);
    if (ratio < 1) {
        animator.SetSpeed(1);
        timeWaitToAttack = 1 / atkSpeed - clipAttackLength;
    } else {
        timeWaitToAttack = 0;
        animator.SetSpeed(ratio);
    }
}

float CharacterControllerHelper::GetClipAttackLength(const engine::Animator& animator) {
    return GetClipLength(animator, "Attack");
}

float CharacterControllerHelper::GetClipDieLength(const engine::Animator& animator) {
    return GetClipLength(animator, "Die");
}

float CharacterControllerHelper::GetClipLength(const engine::Animator& animator,
                                               std::string_view clipName) {
    if (const engine::AnimatorController* controller = animator.runtimeAnimatorController())
        for (const engine::AnimationClip& clip : controller->animationClips())
            if (clip.name == clipName) return clip.length;
    throw std::runtime_error("Cannot find animation clip: " + std::string(clipName));
}

engine::AudioSource* CharacterControllerHelper::AddAttackAudioSource(
    engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip) {
    auto* source = object.AddComponent<engine::AudioSource>();
    if (AudioManager::HasInstance())
        source->SetOutputAudioMixerGroup(AudioManager::Instance().SfxMixerGroup());
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetClip(std::move(clip));
    return source;
}

}  // namespace ramparion
