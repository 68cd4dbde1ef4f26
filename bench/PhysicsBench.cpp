// The contact pass with 500 moving capsules and 1,000 static trigger spheres spread over a
// 100 x 100 field, each capsule walking a straight line so contacts keep starting and ending.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Put on zones and units alike, so both sides of a contact have a handler for its start and its
// end.
struct Counter : engine::Component, engine::ITriggerHandler {
    int enters = 0, exits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

void BM_ContactPass(benchmark::State& state) {
    engine::Application app;
    // The fixed seed gives the same field and the same steps on every run, which keeps results
    // comparable. Adding or reordering draws below changes the whole layout.
    engine::Random rng(7);
    auto& physics = app.Service<engine::PhysicsWorld>();
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("zone");
        go->transform().SetPosition({rng.Range(0.0f, 100.0f), 0, rng.Range(0.0f, 100.0f)});
        go->AddComponent<Counter>();
        auto* s = go->AddComponent<engine::SphereCollider>();
        s->SetRadius(1.5f);
        s->SetIsTrigger(true);
    }
    std::vector<engine::Transform*> units;
    // Runs parallel to units: steps[i] is the movement per frame of units[i], so both must be
    // filled together.
    std::vector<engine::Vector3> steps;
    for (int i = 0; i < 500; ++i) {
        auto* go = engine::GameObject::Create("unit");
        go->SetLayer(6);
        go->transform().SetPosition({rng.Range(0.0f, 100.0f), 0, rng.Range(0.0f, 100.0f)});
        go->AddComponent<Counter>();
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.5f);
        c->SetHeight(2.0f);
        c->SetCenter({0, 1, 0});
        units.push_back(&go->transform());
        steps.push_back({rng.Range(-0.1f, 0.1f), 0, rng.Range(-0.1f, 0.1f)});
    }
    // Takes in the overlaps of the starting layout before timing, so the loop measures only
    // changes from frame to frame.
    physics.ContactPass();
    int frame = 0;
    for (auto _ : state) {
        // Integer division makes blocks of 300 frames: 0 to 299 go forward, 300 to 599 back, 600
        // onward forward again. With at most 0.1 per frame on an axis, a unit strays no more than
        // about 30 from its start, so the density of the field holds however long the run is.
        float dir = (frame++ / 300) % 2 == 0 ? 1.0f : -1.0f;  // walk back and forth
        for (size_t i = 0; i < units.size(); ++i) units[i]->Translate(steps[i] * dir);
        physics.ContactPass();
    }
    // The count after the last pass, a snapshot and not a total over the run.
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_ContactPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
