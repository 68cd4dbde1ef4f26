/*
 * Lets single particles fall onto a ground collider and checks how RainEffect answers the contact:
 * the impacts it spawns, the seeds it records, the end of its own object and the muting of its
 * sound. The fixture builds the ground and hands it to gm, and Rain() builds the emitter with a
 * prefab callback that records each impact. Tests that need particles emit them by hand after a
 * first step, then advance the clock with StepFor.
 */
#include "battle/skills/effects/RainEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/monsters/BattleSceneTestSupport.h"
#include "data/config/Define/GameLayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;

class RainEffectTest : public BattleScene {
  protected:
    RainEffectTest() {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(static_cast<int>(Define::GameLayer::Ground));
        // A box 1 high centred at y -0.5 has its top face at y 0. It spans x -18 to 42 and z 0 to
        // 80, so drops at x 10, z 40 land well inside it.
        ground->transform().SetPosition({12, -0.5f, 40});
        ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 80});
        gm->SetGround(ground);
    }

    // A rain pointing down from `at` whose particles only come when emitted by hand.
    RainEffect* Rain(Vector3 at, float duration = 3) {
        engine::GameObject* go = engine::GameObject::Create("Rain");
        go->transform().SetPosition(at);
        go->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
        ps = go->AddComponent<engine::ParticleSystem>();
        ps->main().duration = duration;
        ps->main().loop = false;
        // At 20 units/s a drop from y 10 reaches the ground after about 0.5 s, far within its
        // lifetime of 3 s. The waits in the tests are built on this half second.
        ps->main().startSpeed = 20;
        ps->main().startLifetime = 3;
        ps->main().startSize = 0.2f;
        // World space lets a test write a particle's position in scene coordinates, whatever the
        // emitter's own position and rotation.
        ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->emission().rateOverTime = 0;
        ps->shape().radius = 0;
        ps->trigger().enabled = true;
        audio = go->AddComponent<engine::AudioSource>();
        // The clip outlasts the durations used here, so silence can't come from the clip running
        // out.
        audio->SetClip(std::make_shared<engine::AudioClip>("Rain", 10.0f));
        auto* rain = go->AddComponent<RainEffect>();
        rain->EffectsOnCollision.push_back(std::make_shared<const engine::Prefab>(
            "Impact.prefab", [this](engine::GameObject* parent) {
                engine::GameObject* impact = engine::GameObject::Create("Impact", parent);
                impacts.emplace_back(impact);
                return impact;
            }));
        rain->DestroyTimeDelay = 1;
        return rain;
    }
    // The 1e-9 slack absorbs rounding in the summed frame times, which could otherwise cost one
    // extra step.
    void StepFor(double seconds) {
        double end = app.time().time() + seconds;
        while (app.time().time() < end - 1e-9) app.Step();
    }
    // A Ref reads false once its object is destroyed, so this counts the impacts still there,
    // while impacts.size() counts those ever spawned.
    size_t ImpactsAlive() const {
        size_t n = 0;
        for (const auto& i : impacts) n += i ? 1 : 0;
        return n;
    }

    engine::ParticleSystem* ps = nullptr;
    engine::AudioSource* audio = nullptr;
    std::vector<engine::Ref<engine::GameObject>> impacts;
};

TEST_F(RainEffectTest, EachParticleSpawnsItsImpactsOnceWhereItFirstTouchesTheGround) {
    RainEffect* rain = Rain({10, 10, 40});
    rain->Offset = {0, 0.05f, 0};
    rain->Direction = Vector3::forward();
    app.Step();
    // The three fall along the same line, so the count of 3 shows that impacts are given per
    // particle, not per place.
    ps->Emit(3);
    StepFor(1);
    ASSERT_EQ(impacts.size(), 3u);
    EXPECT_EQ(rain->HandledSeeds().size(), 3u);
    // The particles died at the ground.
    EXPECT_EQ(ps->particleCount(), 0u);
    for (const auto& impact : impacts) {
        Vector3 at = impact->transform().position();
        EXPECT_NEAR(at.x, 10, 1e-3);
        EXPECT_NEAR(at.z, 40, 1e-3);
        // A particle moves about 0.33 per frame, so it may already be a little below y 0 when the
        // contact is noticed.
        EXPECT_LT(at.y, 0.5f);
        EXPECT_GT(at.y, -0.5f);
        // Raised by the offset, it looks at the ground point ahead.
        EXPECT_GT(impact->transform().forward().z, 0.99f);
        EXPECT_LT(impact->transform().forward().y, 0);
    }
    // The impacts are about 1.6 s old by then, past the DestroyTimeDelay of 1.
    StepFor(1.1);
    EXPECT_EQ(ImpactsAlive(), 0u);
}

TEST_F(RainEffectTest, AParticleTouchingTheGroundAgainSpawnsNothingMore) {
    RainEffect* rain = Rain({10, 10, 40});
    app.Step();
    ps->Emit(1);
    std::vector<engine::Particle> copy;
    // The copy is taken in flight because the original dies at the ground; it keeps the seed for
    // the second landing.
    ps->GetParticles(copy);
    ASSERT_EQ(copy.size(), 1u);
    StepFor(1);
    ASSERT_EQ(impacts.size(), 1u);
    // The same seed back on the ground, as a particle that bounced would be.
    copy[0].position = {10, 0, 40};
    ps->SetParticles(copy);
    StepFor(0.2);
    EXPECT_EQ(impacts.size(), 1u);
    EXPECT_EQ(rain->HandledSeeds().size(), 1u);
}

TEST_F(RainEffectTest, ParticlesTouchingOtherCollidersAreLeftAlone) {
    Rain({10, 10, 40});
    engine::GameObject* roof = engine::GameObject::Create("Roof");
    // The roof spans y 4.5 to 5.5, in the path of the drop and well above the ground.
    roof->transform().SetPosition({10, 5, 40});
    roof->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 2});
    // Registered as a trigger collider, the roof is a second possible contact, which the effect
    // has to tell from the ground.
    ps->trigger().AddCollider(roof->GetComponent<engine::BoxCollider>());
    app.Step();
    ps->Emit(1);
    StepFor(0.3);  // inside the roof, above the ground
    EXPECT_TRUE(impacts.empty());
    EXPECT_EQ(ps->particleCount(), 1u);
}

TEST_F(RainEffectTest, WithDestroyMainEffectTheFirstContactEndsTheRainLater) {
    RainEffect* rain = Rain({10, 10, 40});
    rain->DestoyMainEffect = true;
    engine::Ref<engine::GameObject> object(rain->gameObject());
    app.Step();
    ps->Emit(2);
    // Contact comes at about 0.5 s and the end 1.5 s later, at about 2 s; the checks at 1.9 s and
    // 2.1 s bracket it.
    StepFor(0.6);
    ASSERT_FALSE(impacts.empty());
    StepFor(1.3);  // DestroyTimeDelay 1 + 0.5 after the contact
    EXPECT_TRUE(object);
    StepFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(RainEffectTest, TheSoundIsMutedOnceTheDurationIsOver) {
    // No particle is emitted, so the mute depends on the duration alone, not on a contact.
    Rain({10, 10, 40}, 2);
    app.Step();
    StepFor(1.9);
    EXPECT_FALSE(audio->mute());
    StepFor(0.2);
    EXPECT_TRUE(audio->mute());
}

}  // namespace
}  // namespace ramparion::battle_test
