/*
 * Builds the bullet objects and their effects in code: each Build function assembles a GameObject
 * tree under the given parent and returns its root. BuildBullet makes the part common to all three
 * bullets, and the lightning arrow and rocket then gain a data component holding the prefab of
 * their effect. The same builders are offered in two ways, as Prefab objects from the Template
 * functions and by key through Register.
 */
#include "battle/bullets/BulletPrefabs.h"

#include <string>

#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/LightningArrowSerializeData.h"
#include "battle/bullets/PositionAimedBulletMover.h"
#include "battle/bullets/RocketSerializeData.h"
#include "battle/skills/effects/BeamChainCtrl.h"
#include "engine/anim/LineRenderer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/SpriteFactory.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion {

namespace {

constexpr engine::Color kArrowColor{0.55f, 0.35f, 0.15f, 1};
// Shared by the lightning arrow, its beam and the glows at both beam ends, so a change here
// recolors all of them.
constexpr engine::Color kLightningColor{0.55f, 0.8f, 1, 1};
constexpr engine::Color kRocketColor{0.85f, 0.3f, 0.1f, 1};
constexpr engine::Color kExplosionColor{1, 0.6f, 0.1f, 0.8f};

// A bullet root with its mover, trigger sphere and the visible head child.
template <class TMover>
TMover* BuildBullet(const std::string& name, engine::GameObject* parent, engine::Color color,
                    engine::Vector3 size) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    auto* collider = root->AddComponent<engine::SphereCollider>();
    // As a trigger the sphere reports contacts, which the mover takes as an ITriggerHandler,
    // instead of physically blocking what it meets.
    collider->SetIsTrigger(true);
    collider->SetRadius(BulletPrefabs::kBulletRadius);
    engine::GameObject* head = engine::GameObject::Create("head", root);
    head->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Capsule, color, size);
    auto* mover = root->AddComponent<TMover>();
    // BaseBulletMover shows and hides this child. It is separate from the root so that hiding it
    // leaves the root active until the completion countdown ends.
    mover->head = head;
    return mover;
}

engine::GameObject* Glow(const char* name, engine::GameObject* parent) {
    engine::GameObject* glow = engine::GameObject::Create(name, parent);
    glow->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Circle, kLightningColor,
                                              engine::Vector3{0.4f, 0.4f, 0.4f});
    return glow;
}

}  // namespace

// The prefab is given the builder function, not a finished object, and each call to a Template
// function makes a new Prefab.
std::shared_ptr<const engine::Prefab> BulletPrefabs::ArrowTemplate() {
    return std::make_shared<const engine::Prefab>(kArrow, &BuildArrow);
}

std::shared_ptr<const engine::Prefab> BulletPrefabs::LightningArrowTemplate() {
    return std::make_shared<const engine::Prefab>(kLightningArrow, &BuildLightningArrow);
}

std::shared_ptr<const engine::Prefab> BulletPrefabs::RocketTemplate() {
    return std::make_shared<const engine::Prefab>(kRocket, &BuildRocket);
}

engine::GameObject* BulletPrefabs::BuildArrow(engine::GameObject* parent) {
    return BuildBullet<EnemyAimedBulletMover>("Arrow", parent, kArrowColor, {0.08f, 0.5f, 0.08f})
        ->gameObject();
}

engine::GameObject* BulletPrefabs::BuildLightningArrow(engine::GameObject* parent) {
    engine::GameObject* root = BuildBullet<EnemyAimedBulletMover>(
                                   "LightningArrow", parent, kLightningColor, {0.1f, 0.5f, 0.1f})
                                   ->gameObject();
    // CreateBulletHead looks this component up on the bullet and passes it to LightningArrowHead,
    // so without it the head would get no beam prefab.
    root->AddComponent<LightningArrowSerializeData>()->PrfLightingBeamCtrl =
        std::make_shared<const engine::Prefab>(kLightningBeam, &BuildLightningBeam);
    return root;
}

engine::GameObject* BulletPrefabs::BuildRocket(engine::GameObject* parent) {
    // HeightForFlightTime turns a MaxHeightAdded of 3 into a lift of 1.5 for a half-second flight,
    // against 0.15 for a value of 0.3.
    auto* mover =
        BuildBullet<PositionAimedBulletMover>("Rocket", parent, kRocketColor, {0.2f, 0.6f, 0.2f});
    // Rockets arc high: the skill fires them over the field.
    mover->MaxHeightAdded = 3;
    engine::GameObject* root = mover->gameObject();
    // Read back by CreateBulletHead for RocketHead, the way the lightning arrow hands over its
    // beam.
    root->AddComponent<RocketSerializeData>()->PrfExplosion =
        std::make_shared<const engine::Prefab>(kExplosion, &BuildExplosion);
    return root;
}

engine::GameObject* BulletPrefabs::BuildLightningBeam(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("LightningBeam", parent);
    engine::GameObject* beam = engine::GameObject::Create("Beam", root);
    auto* line = beam->AddComponent<engine::LineRenderer>();
    // The line's points are world positions, so the beam can span two places wherever its root
    // stands.
    line->SetUseWorldSpace(true);
    line->startWidth = line->endWidth = 0.15f;
    line->startColor = line->endColor = kLightningColor;
    // The texture only shows as light and dark bands running along the beam.
    line->material().mainTexture = engine::SpriteFactory::Placeholder(kLightningBeamTexture);
    auto* link = root->AddComponent<BeamChainCtrl>();
    // The line and its BeamLine sit together on the child, while the BeamChainCtrl on the root
    // holds the links to them and to both glows.
    link->beamLine = beam->AddComponent<BeamLine>();
    link->glowEffectOnStart = Glow("GlowStart", root);
    link->glowEffectOnEnd = Glow("GlowEnd", root);
    return root;
}

engine::GameObject* BulletPrefabs::BuildExplosion(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("Explosion", parent);
    // The shape is sized by its full width, so the radius is doubled: a radius of 2 would give 4
    // on each axis.
    constexpr float d = 2 * kExplosionRadius;
    root->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Circle, kExplosionColor,
                                              engine::Vector3{d, d, d});
    return root;
}

// Uses the same keys and builders as the prefabs made above, so a bullet or effect is put together
// alike whichever way it is obtained. A new builder needs its own line here to be found by key.
void BulletPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kArrow, &BuildArrow);
    registry.RegisterPrefab(kLightningArrow, &BuildLightningArrow);
    registry.RegisterPrefab(kRocket, &BuildRocket);
    registry.RegisterPrefab(kLightningBeam, &BuildLightningBeam);
    registry.RegisterPrefab(kExplosion, &BuildExplosion);
}

}  // namespace ramparion
