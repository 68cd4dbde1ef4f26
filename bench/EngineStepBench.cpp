// One frame of a scene of 1,000 objects with three components and one running routine each.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"

namespace {

struct Mover : engine::Component {
    void Update() override {
        // The local p is a copy, so the move takes effect only through SetLocalPosition.
        auto p = transform().localPosition();
        p.z += 0.01f;
        transform().SetLocalPosition(p);
    }
};

struct Counter : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Pulse : engine::Component {
    int beats = 0;
    void Start() override { StartRoutine(Beat()); }
    // Endless by design: it counts one beat, suspends for 0.1 seconds and goes round again, so
    // each object keeps a routine waiting for the whole run.
    engine::Routine Beat() {
        for (;;) {
            ++beats;
            co_await engine::WaitForSeconds(0.1);
        }
    }
};

void BM_StepThousandObjects(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("unit");
        go->AddComponent<Mover>();
        go->AddComponent<Counter>();
        go->AddComponent<Pulse>();
    }
    // One untimed frame first, to keep one-time work for new objects out of the figures.
    app.Step();
    for (auto _ : state) app.Step();
}
BENCHMARK(BM_StepThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
