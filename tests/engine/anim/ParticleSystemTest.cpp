/*
 * Steps particle systems through emission, movement, trigger reports and death, and checks counts,
 * positions and drawing. Most tests start from a still emitter whose particles stay at its origin,
 * so that one aspect at a time can be switched on. For triggers, the system calls the probe during
 * a step, the probe reads the particles inside the colliders, and it may write changed copies back
 * before the call ends. Tests with several cases create a separate application for each.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "engine/anim/IParticleTriggerHandler.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Counts what each trigger report holds and optionally kills what it saw.
class TriggerProbe : public Component, public IParticleTriggerHandler {
  public:
    struct Report {
        size_t particles;
        std::vector<size_t> colliderCounts;
        std::vector<std::string> firstColliders;
    };
    std::vector<Report> reports;
    bool kill = false;
    std::vector<Particle> list;

    // Runs inside the system's step, the only time at which trigger particles can be read and
    // written back.
    void OnParticleTrigger() override {
        auto* ps = GetComponent<ParticleSystem>();
        ParticleColliderData data;
        ps->GetTriggerParticles(list, &data);
        Report r{list.size(), {}, {}};
        for (size_t i = 0; i < list.size(); ++i) {
            r.colliderCounts.push_back(data.GetColliderCount(i));
            // Index 0 is valid because a particle is listed only when it is inside at least one
            // collider.
            r.firstColliders.push_back(data.GetCollider(i, 0)->gameObject()->name());
        }
        reports.push_back(r);
        if (kill) {
            // The list holds copies, so a lifetime of 0 has no effect until the list is handed
            // back.
            for (Particle& p : list) p.remainingLifetime = 0;
            ps->SetTriggerParticles(list);
        }
    }
};

class ParticleSystemTest : public ::testing::Test {
  protected:
    Application app;

    // A still emitter: no shape, no speed, no rate, so every particle sits at its origin.
    ParticleSystem* Still(GameObject* go, int burst = 1) {
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->shape().enabled = false;
        ps->main().startSpeed = 0;
        ps->main().startSize = 0.2f;
        ps->emission().rateOverTime = 0;
        // The burst at time 0 leaves in the first step, so a single step is enough to have
        // particles.
        ps->emission().bursts = {{0.0f, burst}};
        return ps;
    }
};

TEST_F(ParticleSystemTest, ParticleInsideATriggerIsReportedOncePerStepAndDiesAtLifetimeZero) {
    GameObject* ground = GameObject::Create("Ground");
    // The box and the sphere below both contain the origin, where all the particles sit, so each
    // particle touches two colliders at once.
    ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    GameObject* rock = GameObject::Create("Rock");
    rock->AddComponent<SphereCollider>()->SetRadius(1.0f);

    GameObject* rain = GameObject::Create("Rain");
    auto* probe = rain->AddComponent<TriggerProbe>();
    ParticleSystem* ps = Still(rain, 2);
    ps->trigger().enabled = true;
    // The order of adding matters: the ground comes first and is therefore the first collider
    // reported for each particle.
    ps->trigger().AddCollider(ground->GetComponent<BoxCollider>());
    ps->trigger().AddCollider(rock->GetComponent<SphereCollider>());

    app.StepFrames(3);
    // Three steps give three reports, so particles are already tested in the step that emits them.
    ASSERT_EQ(probe->reports.size(), 3u);
    for (const auto& r : probe->reports) {
        EXPECT_EQ(r.particles, 2u) << "each particle once, though it is inside two colliders";
        EXPECT_EQ(r.colliderCounts, (std::vector<size_t>{2, 2}));
        EXPECT_EQ(r.firstColliders, (std::vector<std::string>{"Ground", "Ground"}));
    }
    probe->kill = true;
    // The fourth report still takes place, as it is the one that kills. The step after it finds no
    // particles and makes no report, so the number stays at 4.
    app.Step();
    EXPECT_EQ(ps->particleCount(), 0u);
    app.Step();
    EXPECT_EQ(probe->reports.size(), 4u);
}

TEST_F(ParticleSystemTest, TriggerSkipsRemovedDisabledAndDestroyedColliders) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem*, SphereCollider*)> spoil;
    };
    const Case cases[] = {
        {"removed", [](ParticleSystem* ps, SphereCollider* c) { ps->trigger().RemoveCollider(c); }},
        {"disabled", [](ParticleSystem*, SphereCollider* c) { c->SetEnabled(false); }},
        {"destroyed",
         [](ParticleSystem*, SphereCollider* c) { DestroyImmediate(c->gameObject()); }},
    };
    for (const Case& c : cases) {
        Application local;
        GameObject* rock = GameObject::Create("Rock");
        auto* sphere = rock->AddComponent<SphereCollider>();
        GameObject* rain = GameObject::Create("Rain");
        auto* probe = rain->AddComponent<TriggerProbe>();
        ParticleSystem* ps = Still(rain);
        ps->trigger().enabled = true;
        ps->trigger().AddCollider(sphere);
        local.Step();
        // Proves that the collider works before it is spoiled; otherwise the unchanged count below
        // would mean nothing.
        ASSERT_EQ(probe->reports.size(), 1u) << c.what;
        // In the disabled and destroyed cases the test does not take the collider off the
        // trigger's list, so the system itself has to notice that it no longer counts.
        c.spoil(ps, sphere);
        local.StepFrames(2);
        EXPECT_EQ(probe->reports.size(), 1u) << c.what;
    }
}

TEST_F(ParticleSystemTest, TriggerParticlesCanOnlyBeWrittenDuringTheReport) {
    LogCapture log;
    ParticleSystem* ps = Still(GameObject::Create("Rain"));
    app.Step();
    std::vector<Particle> list;
    EXPECT_EQ(ps->GetTriggerParticles(list), 0u);
    // The empty list must not be taken as a new set of particles: the call logs an error and the
    // one live particle stays.
    ps->SetTriggerParticles(list);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside its trigger report"));
    EXPECT_EQ(ps->particleCount(), 1u);
}

TEST_F(ParticleSystemTest, EmissionFollowsRateBurstsDurationAndLoop) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool loop;
        double seconds;
        size_t emitted;
    };
    // Expected numbers follow from the 1 s duration. Without looping, a rate of 10 ends after 10
    // particles. With looping, 2.5 s cover burst times 0, 1 and 2, which makes 3 * 3 = 9, and a
    // rate of 6 runs on to 6 * 2.5 = 15.
    const Case cases[] = {
        {"rate over a 1 s run", 10.0f, {}, false, 2.0, 10},
        {"bursts at 0 and 0.5", 0.0f, {{0.0f, 3}, {0.5f, 2}}, false, 2.0, 5},
        {"bursts again every loop", 0.0f, {{0.0f, 3}}, true, 2.5, 9},
        {"rate while looping", 6.0f, {}, true, 2.5, 15},
    };
    for (const Case& c : cases) {
        Application local;
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->main().duration = 1.0f;
        ps->main().loop = c.loop;
        // Lives far longer than any case runs, so the number alive equals the number emitted.
        ps->main().startLifetime = 100.0f;
        ps->emission().rateOverTime = c.rate;
        ps->emission().bursts = c.bursts;
        local.StepSeconds(c.seconds);
        EXPECT_EQ(ps->particleCount(), c.emitted) << c.what;
        EXPECT_EQ(ps->isEmitting(), c.loop) << c.what;
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemStops) {
    ParticleSystem* ps = Still(GameObject::Create("fx"), 4);
    ps->main().startLifetime = 0.5f;
    ps->main().duration = 0.2f;
    ps->main().loop = false;
    app.StepSeconds(0.4);
    // Emission ended at 0.2 s, but the system counts as playing while particles are alive.
    EXPECT_EQ(ps->particleCount(), 4u);
    EXPECT_TRUE(ps->isPlaying());
    // At 0.6 s the particles are past their 0.5 s, and with nothing alive or left to emit the
    // system stops by itself.
    app.StepSeconds(0.2);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopAndClearEndsAtOnceWhileStopLetsParticlesLive) {
    ParticleSystem* ps = Still(GameObject::Create("fx"), 3);
    app.Step();
    ps->Stop();
    // A plain Stop ends emission only; the three particles live on through further steps.
    app.StepFrames(5);
    EXPECT_EQ(ps->particleCount(), 3u);
    EXPECT_FALSE(ps->isEmitting());
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GravityPullsDownAndLocalSpaceFollowsTheEmitter) {
    struct Case {
        ParticleSystemSimulationSpace space;
        float expectedX;
    };
    const Case cases[] = {{ParticleSystemSimulationSpace::Local, 5.0f},
                          {ParticleSystemSimulationSpace::World, 0.0f}};
    for (const Case& c : cases) {
        Application local;
        GameObject* go = GameObject::Create("fx");
        ParticleSystem* ps = Still(go);
        ps->main().simulationSpace = c.space;
        ps->main().gravityModifier = 1.0f;
        local.Step();  // the burst leaves from the origin
        local.StepSeconds(1.0);
        // The emitter moves only after the simulation. A local particle is carried along to x = 5,
        // while one in world space stays at x = 0; the fall is the same for both.
        go->transform().SetPosition({5, 0, 0});
        std::vector<Particle> all;
        ps->GetParticles(all);
        ASSERT_EQ(all.size(), 1u);
        Vector3 at = ps->WorldPosition(all[0]);
        EXPECT_NEAR(at.x, c.expectedX, 1e-4f);
        // 60 steps of v += g dt, p += v dt: 9.81 * (60 * 61 / 2) / 3600
        EXPECT_NEAR(at.y, -4.987f, 0.01f);
    }
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticlesWithinTheirRadius) {
    struct Case {
        ParticleSystemShapeType type;
        float radius;
    };
    const Case cases[] = {{ParticleSystemShapeType::Circle, 2.0f},
                          {ParticleSystemShapeType::Cone, 0.5f},
                          {ParticleSystemShapeType::Sphere, 1.5f}};
    for (const Case& c : cases) {
        Application local;
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->shape().shapeType = c.type;
        ps->shape().radius = c.radius;
        ps->shape().angle = 30.0f;
        ps->main().startSpeed = 1.0f;
        ps->emission().rateOverTime = 0;
        // Emits directly and without any step, so the positions and velocities read next are the
        // starting values, untouched by movement.
        ps->Emit(200);
        std::vector<Particle> all;
        ps->GetParticles(all);
        float farthest = 0;
        for (const Particle& p : all) {
            farthest = std::max(farthest, p.position.magnitude());
            EXPECT_LE(p.position.magnitude(), c.radius + 1e-4f);
            EXPECT_NEAR(p.velocity.magnitude(), 1.0f, 1e-4f);
            // The circle lies in the plane z = 0, so neither position nor direction may leave it.
            if (c.type == ParticleSystemShapeType::Circle) {
                EXPECT_FLOAT_EQ(p.position.z, 0.0f);
                EXPECT_NEAR(p.velocity.z, 0.0f, 1e-6f);
            }
            if (c.type == ParticleSystemShapeType::Cone) {
                // The angle is measured from the z axis to the side of the cone. For speed 1 the z
                // part is therefore at least cos 30°, about 0.866.
                EXPECT_GE(p.velocity.z, std::cos(30.0f * Mathf::Deg2Rad) - 1e-4f);
            }
        }
        // The upper limit alone would also accept particles that are all at the centre. With 200
        // of them, at least one should land in the outer fifth.
        EXPECT_GT(farthest, c.radius * 0.8f) << "the whole radius is used";
    }
}

TEST_F(ParticleSystemTest, SeedsRepeatForTheSameApplicationSeedAndDifferPerParticle) {
    // Each call builds a new application with the same two systems, so the sequence starts over
    // and has to give the same 40 seeds.
    auto run = [] {
        Application local;
        auto* a = GameObject::Create("a")->AddComponent<ParticleSystem>();
        auto* b = GameObject::Create("b")->AddComponent<ParticleSystem>();
        a->Emit(20);
        b->Emit(20);
        std::vector<Particle> pa, pb;
        a->GetParticles(pa);
        b->GetParticles(pb);
        std::vector<uint32_t> seeds;
        for (auto& p : pa) seeds.push_back(p.randomSeed);
        for (auto& p : pb) seeds.push_back(p.randomSeed);
        return seeds;
    };
    std::vector<uint32_t> first = run();
    EXPECT_EQ(run(), first);
    // A set drops duplicates, so equal sizes mean that no seed occurs twice, neither within one
    // system nor between the two.
    EXPECT_EQ(std::set<uint32_t>(first.begin(), first.end()).size(), first.size());
}

TEST_F(ParticleSystemTest, DrawsLiveParticlesAtTheirScreenPoints) {
    GameObject* go = GameObject::Create("fx");
    go->transform().SetPosition({2, 0, 3});
    ParticleSystem* ps = Still(go, 2);
    ps->main().startSize = 0.4f;
    app.Step();
    animtest::RecordingRenderer r;
    ps->Draw(r, animtest::TopDown);
    ASSERT_EQ(r.circles.size(), 2u);
    // At 10 pixels per unit, world x = 2 becomes 20 and world z = 3 becomes screen y = 30. Size is
    // a diameter, so 0.4 gives a radius of 0.2 units, or 2 pixels.
    EXPECT_FLOAT_EQ(r.circles[0].centre.x, 20.0f);
    EXPECT_FLOAT_EQ(r.circles[0].centre.y, 30.0f);
    EXPECT_FLOAT_EQ(r.circles[0].radius, 2.0f);
    go->SetActive(false);
    // The earlier circles have to go, or the check could not tell whether the inactive object drew
    // anything.
    r.circles.clear();
    ps->Draw(r, animtest::TopDown);
    EXPECT_TRUE(r.circles.empty());
}

}  // namespace
}  // namespace engine
