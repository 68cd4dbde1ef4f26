// The game-server client against a local server: small GETs per second through the client base
// (one at a time and ten at once), and the frame time with ten requests held in flight against
// the same frame with none (the frame must not wait on the network).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "framework/SingletonRegistry.h"
#include "framework/popups/PopupPrefabs.h"
#include "services/restclient/MardunBaseRestClient.h"
#include "services/restclient/ResponseRecords.h"
#include "tests/services/restclient/LocalGameServer.h"

namespace {

using ramparion::RestClient::MardunBaseRestClient;
using ramparion::RestClient::Response;
using ramparion::test::LocalGameServer;

constexpr const char* kPath = "api/v1.0/asset/get_lb_position";

class BenchClient : public MardunBaseRestClient {};

// An application with the two input overlays the client's road uses, and a scene of 1,000
// objects so the frame has work of its own.
struct ClientWorld {
    // Kept connections, as a real server keeps them: the timed requests reuse them.
    LocalGameServer server{LocalGameServer::Connections::KeepAlive};
    engine::Application app;
    ClientWorld() {
        engine::Settings::Instance().SetForTest(MardunBaseRestClient::kBaseUrlSetting,
                                                server.BaseUrl());
        ramparion::PopupPrefabs::BuildPopupPreventClick(nullptr);
        ramparion::PopupPrefabs::BuildPopupWaitingConn(nullptr);
        for (int i = 0; i < 1000; ++i) engine::GameObject::Create("unit");
        app.Step();
    }
    ~ClientWorld() {
        server.Release();
        ramparion::SingletonRegistry::ResetAllForTest();
        engine::Settings::Instance().ResetForTest();
    }
    template <class T>
    void Finish(const engine::Task<T>& task) {
        while (!task.IsCompleted()) app.Step();
    }
};

void BM_SmallGetThroughTheClientBase(benchmark::State& state) {
    ClientWorld world;
    world.server.Script(kPath, {LocalGameServer::Json(200, R"({"rank":1,"wave":2})")});
    BenchClient client;
    const auto inParallel = static_cast<int>(state.range(0));
    auto round = [&] {
        std::vector<engine::Task<Response<ramparion::Response::RankWave>>> tasks;
        for (int i = 0; i < inParallel; ++i)
            tasks.push_back(client.HttpGet<ramparion::Response::RankWave>(kPath));
        for (auto& t : tasks) world.Finish(t);
        return tasks.back().Result().HttpStatusCode == 200;
    };
    // The connections are opened before the clock runs: the test server's listen backlog is
    // short, and ten connects at once lose SYNs that come back a second later.
    round();
    for (auto _ : state)
        if (!round()) state.SkipWithError("request failed");
    state.SetItemsProcessed(state.iterations() * inParallel);
}
BENCHMARK(BM_SmallGetThroughTheClientBase)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_FrameWithRequestsInFlight(benchmark::State& state) {
    ClientWorld world;
    LocalGameServer::Answer held = LocalGameServer::Json(200, "{}");
    held.hold = true;
    world.server.Script(kPath, {held});
    BenchClient client;
    const auto inFlight = static_cast<int>(state.range(0));
    std::vector<engine::Task<Response<ramparion::Response::VoidResponse>>> tasks;
    for (int i = 0; i < inFlight; ++i)
        tasks.push_back(client.HttpGet<ramparion::Response::VoidResponse>(kPath));
    // Every request connected and waiting at the server before the frames are timed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (world.server.Waiting() < inFlight && std::chrono::steady_clock::now() < deadline)
        world.app.Step();
    if (world.server.Waiting() < inFlight) state.SkipWithError("requests did not reach the server");
    auto& http = world.app.Service<engine::HttpClient>();
    for (auto _ : state) world.app.Step();
    state.counters["in_flight"] = static_cast<double>(http.InFlight());
    world.server.Release();
    for (auto& t : tasks) world.Finish(t);
}
BENCHMARK(BM_FrameWithRequestsInFlight)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
