/*
 * Builds the scene objects of the area skills in code and registers each builder under the address
 * its skill's table row gives. Zone and Flyer hold what the ground areas and the flying objects
 * have in common, and the controller type is their template argument. The arrow rain and the
 * meteor are put together by hand, because they need particles, sound or child objects. The
 * builders only assemble the objects; the attached controllers drive the skills.
 */
#include "screens/battlefield/AreaSkillPrefabs.h"

#include <memory>
#include <utility>

#include "battle/bullets/BulletPrefabs.h"
#include "battle/skills/areas/ArrowRainController.h"
#include "battle/skills/areas/BoomeknifeController.h"
#include "battle/skills/areas/EarthquakeController.h"
#include "battle/skills/areas/IceZoneController.h"
#include "battle/skills/areas/LavaCircleController.h"
#include "battle/skills/areas/MeteorController.h"
#include "battle/skills/areas/RockieBallController.h"
#include "battle/skills/effects/RainEffect.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/UiTweens.h"
#include "screens/battlefield/GroundDisc.h"

namespace ramparion {

namespace {

using CS = Define::CharacterSkill;

constexpr engine::Color kArrowColor{0.45f, 0.28f, 0.12f, 1};
constexpr engine::Color kImpactColor{0.75f, 0.62f, 0.4f, 0.8f};
// Each zone has a fill and a rim. The last number, the opacity, is 0.45 to 0.55 for these fills
// and 0.9 for the rims, so the edge stands out while the ground shows through.
constexpr engine::Color kIceFill{0.55f, 0.85f, 1, 0.45f};
constexpr engine::Color kIceRim{0.85f, 0.97f, 1, 0.9f};
constexpr engine::Color kQuakeFill{0.5f, 0.35f, 0.2f, 0.5f};
constexpr engine::Color kQuakeRim{0.3f, 0.2f, 0.1f, 0.9f};
constexpr engine::Color kLavaFill{1, 0.35f, 0.05f, 0.55f};
constexpr engine::Color kLavaRim{1, 0.8f, 0.2f, 0.9f};
constexpr engine::Color kMeteorColor{0.85f, 0.2f, 0.05f, 1};
constexpr engine::Color kScorchFill{0.25f, 0.08f, 0.02f, 0.6f};
constexpr engine::Color kBallColor{0.55f, 0.5f, 0.45f, 1};
constexpr engine::Color kKnifeColor{0.55f, 0.2f, 0.75f, 1};

// The arrows: a downward stream from a cone as wide as the strike, for most of the rain's life.
constexpr float kRainSeconds = 5;
// Over the 5 seconds of emission this makes about 150 arrows; with a life of 2 seconds, about 60
// are in the air at once.
constexpr float kArrowsPerSecond = 30;
constexpr float kArrowSpeed = 14;
// At speed 14 an arrow can cover 14 * 2 = 28 units before it expires.
constexpr float kArrowLife = 2;
constexpr float kArrowSize = 0.22f;
constexpr float kRainSoundSeconds = 5;

// An area object at the scale 1 its skill multiplies by "AoERadius": a unit disc, a unit trigger.
template <class Controller>
engine::GameObject* Zone(const char* name, engine::GameObject* parent, engine::Color fill,
                         engine::Color rim, bool contact) {
    // `contact` decides whether the zone gets a trigger at all; without it the object has no
    // collider of its own. The trigger's radius of 1 equals the unit disc, so both grow together
    // when the skill scales the object.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<GroundDisc>(fill, rim);
    if (contact) {
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(1);
    }
    // Added last, so the disc and the trigger are already on the object when the controller
    // arrives.
    go->AddComponent<Controller>();
    return go;
}

// A flying object: a trigger sphere of radius 0.5 and its shape, both `drop` below the object.
template <class Controller>
engine::GameObject* Flyer(const char* name, engine::GameObject* parent, engine::ShapeKind kind,
                          engine::Color color, engine::Vector3 size, float drop) {
    // The trigger keeps its radius of 0.5 whatever `size` says, so a thin shape still hits as a
    // sphere.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);
    // The shape below gets the same offset. Change both together, or the object will hit somewhere
    // other than where it is drawn.
    trigger->SetCenter({0, -drop, 0});
    auto* shape = go->AddComponent<engine::ShapeRenderer>(kind, color, size);
    shape->SetCenter({0, -drop, 0});
    shape->SetSortingOrder(1);
    go->AddComponent<Controller>();
    return go;
}

}  // namespace

engine::GameObject* AreaSkillPrefabs::BuildArrowRain(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("ArrowRain", parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleMainModule& main = ps->main();
    main.duration = kRainSeconds;
    // One burst of kRainSeconds, with no restart by the particle system.
    main.loop = false;
    main.startLifetime = kArrowLife;
    main.startSpeed = kArrowSpeed;
    main.startSize = kArrowSize;
    main.startColor = kArrowColor;
    // The arrows keep falling where they were shot whatever the emitter does.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission().rateOverTime = kArrowsPerSecond;
    ps->shape().shapeType = engine::ParticleSystemShapeType::Cone;
    // An angle of 0 makes the cone a straight stream: the arrows fall side by side without
    // spreading.
    ps->shape().angle = 0;
    ps->trigger().enabled = true;
    auto* sound = go->AddComponent<engine::AudioSource>();
    sound->SetClip(std::make_shared<engine::AudioClip>("Arrow Rain", kRainSoundSeconds));
    // The clip repeats, so the sound does not end on its own after kRainSoundSeconds.
    sound->SetLoop(true);
    auto* impacts = go->AddComponent<RainEffect>();
    // The prefab is made directly from its builder, so the effect holds it without looking up the
    // address in a registry.
    impacts->EffectsOnCollision.push_back(
        std::make_shared<const engine::Prefab>(kArrowImpact, &BuildArrowImpact));
    impacts->DestroyTimeDelay = kArrowImpactSeconds;
    // Along the lane, so the flat impact stays flat.
    impacts->Direction = engine::Vector3::forward();
    go->AddComponent<ArrowRainController>();
    return go;
}

engine::GameObject* AreaSkillPrefabs::BuildArrowImpact(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("ArrowImpact", parent);
    // The rim uses the arrows' own colour. The two extra numbers replace the GroundDisc defaults
    // that the zones use.
    go->AddComponent<GroundDisc>(kImpactColor, kArrowColor, 0.25f, 0.04f);
    return go;
}

engine::GameObject* AreaSkillPrefabs::BuildIceZone(engine::GameObject* parent) {
    return Zone<IceZoneController>("IceZone", parent, kIceFill, kIceRim, false);
}

engine::GameObject* AreaSkillPrefabs::BuildEarthquake(engine::GameObject* parent) {
    return Zone<EarthquakeController>("Earthquake", parent, kQuakeFill, kQuakeRim, false);
}

engine::GameObject* AreaSkillPrefabs::BuildLavaCircle(engine::GameObject* parent) {
    // The one zone here built with a trigger; the ice zone and the earthquake pass false.
    return Zone<LavaCircleController>("LavaCircle", parent, kLavaFill, kLavaRim, true);
}

engine::GameObject* AreaSkillPrefabs::BuildMeteor(engine::GameObject* parent) {
    // The root with the controller stays at the landing point, and only the Rock child moves.
    engine::GameObject* go = engine::GameObject::Create("Meteor", parent);
    go->AddComponent<MeteorController>();
    // The scorch where it lands shows once the rock is down.
    engine::GameObject* scorch = engine::GameObject::Create("Scorch", go);
    scorch->AddComponent<GroundDisc>(kScorchFill, kMeteorColor);
    // Stays hidden until the end of the fall, when the callback below swaps it with the rock.
    scorch->SetActive(false);
    engine::GameObject* rock = engine::GameObject::Create("Rock", go);
    // Starts kMeteorFallHeight above the root; the tween brings the local height down to 0 in
    // kMeteorFallSeconds.
    rock->transform().SetLocalPosition({0, kMeteorFallHeight, 0});
    rock->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Circle, kMeteorColor,
                                              engine::Vector3{0.5f, 0.5f, 0.5f});
    // The meteor may be destroyed before the tween ends. The callback therefore holds Refs and
    // checks each one, where raw pointers could dangle.
    engine::Ref<engine::GameObject> rockRef(rock), scorchRef(scorch);
    engine::DoLocalMoveY(rock->transform(), 0, kMeteorFallSeconds).OnComplete([rockRef, scorchRef] {
        if (engine::GameObject* r = rockRef.get()) r->SetActive(false);
        if (engine::GameObject* s = scorchRef.get()) s->SetActive(true);
    });
    return go;
}

engine::GameObject* AreaSkillPrefabs::BuildRockieBall(engine::GameObject* parent) {
    // The ball flies at 1.5 but rolls on the ground, where the short monsters are.
    return Flyer<RockieBallController>("RockieBall", parent, engine::ShapeKind::Circle, kBallColor,
                                       {1, 1, 1}, 0.5f);
}

engine::GameObject* AreaSkillPrefabs::BuildBoomeknife(engine::GameObject* parent) {
    return Flyer<BoomeknifeController>("Boomeknife", parent, engine::ShapeKind::Box, kKnifeColor,
                                       {0.9f, 0.3f, 0.3f}, 0);
}

void AreaSkillPrefabs::Register(engine::AssetRegistry& registry, const CharacterSkillSO& skills) {
    // Pairs skill ids with builders; the addresses are not written here, because they come from
    // the skill table. The rocket reuses a builder of BulletPrefabs.
    const std::pair<CS, engine::Prefab::Builder> builders[] = {
        {CS::BowMaster_ArrowRain_9, &BuildArrowRain},
        {CS::IceMage_IceZone_19, &BuildIceZone},
        {CS::EarthMage_Earthquake_24, &BuildEarthquake},
        {CS::EarthMage_RockieBall_25, &BuildRockieBall},
        {CS::FireMage_Meteor_30, &BuildMeteor},
        {CS::FireMage_LavaCircle_35, &BuildLavaCircle},
        {CS::Robotic_Rocket_37, &BulletPrefabs::BuildRocket},
        {CS::DaggerLady_Boomeknife_94, &BuildBoomeknife},
    };
    for (const auto& [id, build] : builders)
        for (const CharacterSkillSO::Row& row : skills.Rows())
            if (row.Id == static_cast<int32_t>(id)) {
                // The first row with the id wins and the break ends only the row loop, so the next
                // builder follows. A skill without a row is passed over silently and its builder
                // stays unregistered.
                registry.RegisterPrefab(row.PrfAddress, build);
                break;
            }
    // The impact belongs to no skill row, so it is registered under its own fixed address.
    registry.RegisterPrefab(kArrowImpact, &BuildArrowImpact);
}

}  // namespace ramparion
