/*
 * Turns battle events into short-lived child objects of this component's own object. Awake
 * subscribes to area blows and Watch hooks one unit's HP and death events; their handlers call
 * ShowArea, ShowHit or ShowDeath. Each of these spawns an object, gives it a circle or a line, and
 * adds a BattlefieldFlash last, which fades and destroys it, so no list of live effects is kept.
 * The handlers capture Refs and test them, because a unit or this component may be gone when an
 * event fires.
 */
#include "screens/battlefield/BattlefieldEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/attack/AreaBlowEvents.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldFlash.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion {

namespace {

// Paired with `this` it identifies a subscription, which lets Watch ask whether a unit is already
// hooked.
constexpr const char* kWatchKey = "BattlefieldEffects";

// Effects draw over the units at the same spot.
constexpr int kEffectSortingOrder = 10;

// Without a HitPoint the flash goes one unit above the origin, so it doesn't appear at the unit's
// feet.
engine::Vector3 HitPointOf(engine::GameObject& unit) {
    if (auto* data = unit.GetComponent<CharacterCanBeAttackSerializeData>())
        if (data->HitPoint) return data->HitPoint->transform().position();
    return unit.transform().position() + engine::Vector3{0, 1, 0};
}

// The larger of the shape's width and height, with depth ignored; 1 for a unit that has no shape.
float SizeOf(engine::GameObject& unit) {
    if (auto* shape = unit.GetComponentInChildren<engine::ShapeRenderer>(true)) {
        engine::Vector3 s = shape->size();
        return s.x > s.y ? s.x : s.y;
    }
    return 1;
}

}  // namespace

void BattlefieldEffects::Awake() {
    engine::Ref<BattlefieldEffects> self(this);
    engine::Application::Current().Service<AreaBlowEvents>().OnAreaBlow.Add(
        [self](engine::Vector3 centre, float radius) {
            if (self) self->ShowArea(centre, radius);
        },
        this, kWatchKey);
}

// The application or the blow service may already be gone at teardown. Handlers added by Watch
// stay on the units' stats and do nothing once `self` is empty.
void BattlefieldEffects::OnDestroy() {
    if (!engine::Application::HasCurrent()) return;
    if (auto* blows = engine::Application::Current().FindService<AreaBlowEvents>())
        blows->OnAreaBlow.RemoveAll(this);
}

bool BattlefieldEffects::Watch(BaseCharacterController& unit) {
    StatsModule* stats = unit.StatsModule();
    if (!stats) return false;
    if (stats->OnHPChanged.Contains(this, kWatchKey)) return true;

    struct Seen {
        float hp;
        double lastFlash = -1e9;
    };
    // Held by shared_ptr so the last HP and flash time carry over between events. The far-past
    // lastFlash lets the first hit through.
    auto seen = std::make_shared<Seen>(Seen{stats->HP()});
    engine::Ref<BattlefieldEffects> self(this);
    engine::Ref<engine::GameObject> body(unit.gameObject());
    stats->OnHPChanged.Add(
        [self, body, seen](engine::GameObject*, float, float hp) {
            bool lost = hp < seen->hp;
            // Stored before the early returns, so heals and throttled hits move the baseline too:
            // after 80, a heal to 90 and a drop to 85 counts as a loss.
            seen->hp = hp;
            if (!lost || !self || !body) return;
            double now = engine::Application::Current().time().time();
            if (now - seen->lastFlash < kMinSecondsBetweenHits) return;
            seen->lastFlash = now;
            self->ShowHit(HitPointOf(*body));
        },
        this, kWatchKey);
    stats->OnDied.Add(
        [self, body](engine::GameObject*) {
            if (self && body) self->ShowDeath(body->transform().position(), SizeOf(*body));
        },
        this, kWatchKey);
    return true;
}

engine::GameObject* BattlefieldEffects::Spawn(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, gameObject());
    go->SetLayer(kEffectsLayer);
    go->transform().SetPosition(at);
    return go;
}

engine::GameObject* BattlefieldEffects::ShowHit(engine::Vector3 at) {
    engine::GameObject* go = Spawn("Hit", at);
    auto* shape = go->AddComponent<engine::ShapeRenderer>(
        engine::ShapeKind::Circle, BattlefieldPalette::Hit(),
        engine::Vector3{kHitDiameter, kHitDiameter, kHitDiameter});
    shape->SetSortingOrder(kEffectSortingOrder);
    // Scales the 0.6 circle from 0.36 to 0.78 across. Added after the shape, whose alpha it reads
    // on waking.
    go->AddComponent<BattlefieldFlash>(kHitSeconds, 0.6f, 1.3f);
    return go;
}

engine::GameObject* BattlefieldEffects::ShowArea(engine::Vector3 centre, float radius) {
    engine::GameObject* go = Spawn("AreaEffect", {centre.x, kRingLift, centre.z});
    float r = radius > 0 ? radius : 0.5f;
    // In the object's space, so the flash's growth widens the ring.
    std::vector<engine::Vector3> ring;
    ring.reserve(kRingSegments + 1);
    // The bound is inclusive: the last point, at a full turn, lands on the first and closes the
    // ring.
    for (int i = 0; i <= kRingSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingSegments;
        ring.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositions(std::move(ring));
    // A tenth of the radius within limits: radius 2 gives 0.2, 0.5 gives 0.1 and 6 gives 0.4.
    line->startWidth = line->endWidth = std::clamp(0.1f * r, 0.1f, 0.4f);
    line->startColor = line->endColor = BattlefieldPalette::AreaEffect();
    go->AddComponent<BattlefieldFlash>(kAreaSeconds, 0.3f, 1.0f);
    return go;
}

engine::GameObject* BattlefieldEffects::ShowDeath(engine::Vector3 at, float size) {
    engine::GameObject* go = Spawn("Death", at);
    float d = size > 0 ? size : 1;
    auto* shape = go->AddComponent<engine::ShapeRenderer>(
        engine::ShapeKind::Circle, BattlefieldPalette::Death(), engine::Vector3{d, d, d});
    // Raised by half its size so it rests on the ground: size 2 puts the centre at 1.
    shape->SetCenter({0, d * 0.5f, 0});
    shape->SetSortingOrder(kEffectSortingOrder);
    go->AddComponent<BattlefieldFlash>(kDeathSeconds, 0.8f, 1.6f);
    return go;
}

}  // namespace ramparion
