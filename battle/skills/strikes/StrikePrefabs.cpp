/*
 * Builds the strike effects in code from lines, shapes and colliders, and registers the builders
 * as prefabs. Register looks up the addresses in the skill table, so a later load by a skill's
 * address reaches its builder. The two ring effects share one helper and differ in name and
 * colour; the spear also carries the components that make it fly and strike.
 */
#include "battle/skills/strikes/StrikePrefabs.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "battle/skills/strikes/LightSpearController.h"
#include "battle/skills/strikes/LightSpearFlight.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "engine/anim/LineRenderer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion {

namespace {

constexpr int kRingSegments = 40;

// A line in the object's own x-y plane: the casts turn the effect -90 degrees about x, which lays
// that plane on the ground.
engine::LineRenderer* Line(engine::GameObject& go, std::vector<engine::Vector3> points,
                           engine::Color color, float width) {
    auto* line = go.AddComponent<engine::LineRenderer>();
    // Points are in local space, so the line follows the position, rotation and scale that a cast
    // gives the object.
    line->SetUseWorldSpace(false);
    line->SetPositions(std::move(points));
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
    return line;
}

engine::GameObject* Ring(const char* name, engine::GameObject* parent, engine::Color color) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    std::vector<engine::Vector3> ring;
    // The end is inclusive: 40 segments of 9 degrees need 41 points, and the last one falls back
    // on the first at (1, 0, 0) to close the ring.
    for (int i = 0; i <= kRingSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingSegments;
        ring.push_back({std::cos(a), std::sin(a), 0});
    }
    Line(*root, std::move(ring), color, 0.3f);
    // The same colour at lower opacity fills the inside of the ring.
    engine::Color flash = color;
    flash.a = 0.45f;
    root->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Circle, flash,
                                              engine::Vector3{0.8f, 0.8f, 0.8f});
    return root;
}

}  // namespace

engine::GameObject* StrikePrefabs::BuildAssassinSlash(engine::GameObject* parent) {
    // The blades are the diagonals of a box 9 wide and 18 long, centred on the root, so they cross
    // at its origin.
    engine::GameObject* root = engine::GameObject::Create("AssassinSlash", parent);
    // Two blades crossing the lane from side to side along its length.
    Line(*engine::GameObject::Create("Blade", root), {{-4.5f, -9, 0}, {4.5f, 9, 0}}, kSlashColor,
         0.4f);
    Line(*engine::GameObject::Create("Blade", root), {{4.5f, -9, 0}, {-4.5f, 9, 0}}, kSlashColor,
         0.4f);
    return root;
}

engine::GameObject* StrikePrefabs::BuildDuoPunch(engine::GameObject* parent) {
    return Ring("DuoPunch", parent, kPunchColor);
}

engine::GameObject* StrikePrefabs::BuildHammerSlash(engine::GameObject* parent) {
    return Ring("HammerSlash", parent, kHammerColor);
}

engine::GameObject* StrikePrefabs::BuildLightSpear(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("LightSpear", parent);
    root->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Capsule, kSpearColor,
                                              engine::Vector3{0.3f, 1.2f, 0.3f});
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kSpearRadius);
    // Still unarmed here: LightSpear calls Init on each loaded copy, and until then contacts do
    // nothing.
    root->AddComponent<LightSpearController>();
    root->AddComponent<LightSpearFlight>();
    return root;
}

void StrikePrefabs::Register(engine::AssetRegistry& registry, const CharacterSkillSO& skills) {
    using CS = Define::CharacterSkill;
    const std::pair<CS, engine::GameObject* (*)(engine::GameObject*)> builders[] = {
        {CS::Ninjian_AssassinSlash_91, &BuildAssassinSlash},
        {CS::Paladin_HammerSlash_105, &BuildHammerSlash},
        {CS::Hazel_LightSpear_107, &BuildLightSpear},
        {CS::Mekakame_DuoPunch_109, &BuildDuoPunch}};
    // Rows are matched by id and supply the address, so moving an asset in the table needs no
    // change here. A new strike effect needs an entry in the list above.
    for (const auto& [skill, build] : builders)
        for (const CharacterSkillSORow& row : skills.Rows())
            if (row.Id == static_cast<int32_t>(skill))
                registry.RegisterPrefab(row.PrfAddress, build);
}

}  // namespace ramparion
