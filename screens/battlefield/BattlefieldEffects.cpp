#include "screens/battlefield/BattlefieldEffects.h"

#include <memory>

#include "battle/BaseCharacterController.h"
#include "battle/CharacterCanBeAttackSerializeData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldFlash.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion {

namespace {

constexpr const char* kWatchKey = "BattlefieldEffects";

// Effects draw over the units at the same spot.
constexpr int kEffectSortingOrder = 10;

engine::Vector3 HitPointOf(engine::GameObject& unit) {
    if (auto* data = unit.GetComponent<CharacterCanBeAttackSerializeData>())
        if (data->HitPoint) return data->HitPoint->transform().position();
    return unit.transform().position() + engine::Vector3{0, 1, 0};
}

float SizeOf(engine::GameObject& unit) {
    if (auto* shape = unit.GetComponentInChildren<engine::ShapeRenderer>(true)) {
        engine::Vector3 s = shape->size();
        return s.x > s.y ? s.x : s.y;
    }
    return 1;
}

}  // namespace

bool BattlefieldEffects::Watch(BaseCharacterController& unit) {
    StatsModule* stats = unit.StatsModule();
    if (!stats) return false;
    if (stats->OnHPChanged.Contains(this, kWatchKey)) return true;

    struct Seen {
        float hp;
        double lastFlash = -1e9;
    };
    auto seen = std::make_shared<Seen>(Seen{stats->HP()});
    engine::Ref<BattlefieldEffects> self(this);
    engine::Ref<engine::GameObject> body(unit.gameObject());
    stats->OnHPChanged.Add(
        [self, body, seen](engine::GameObject*, float, float hp) {
            bool lost = hp < seen->hp;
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
    go->AddComponent<BattlefieldFlash>(kHitSeconds, 0.6f, 1.3f);
    return go;
}

engine::GameObject* BattlefieldEffects::ShowArea(engine::Vector3 centre, float radius) {
    engine::GameObject* go = Spawn("AreaEffect", centre);
    float d = 2 * (radius > 0 ? radius : 0.5f);
    auto* shape = go->AddComponent<engine::ShapeRenderer>(
        engine::ShapeKind::Ground, BattlefieldPalette::AreaEffect(), engine::Vector3{d, 0, d});
    shape->SetSortingOrder(kEffectSortingOrder);
    go->AddComponent<BattlefieldFlash>(kAreaSeconds, 0.3f, 1.0f);
    return go;
}

engine::GameObject* BattlefieldEffects::ShowDeath(engine::Vector3 at, float size) {
    engine::GameObject* go = Spawn("Death", at);
    float d = size > 0 ? size : 1;
    auto* shape = go->AddComponent<engine::ShapeRenderer>(
        engine::ShapeKind::Circle, BattlefieldPalette::Death(), engine::Vector3{d, d, d});
    shape->SetCenter({0, d * 0.5f, 0});
    shape->SetSortingOrder(kEffectSortingOrder);
    go->AddComponent<BattlefieldFlash>(kDeathSeconds, 0.8f, 1.6f);
    return go;
}

}  // namespace ramparion
