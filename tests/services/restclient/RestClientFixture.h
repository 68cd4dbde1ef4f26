#pragma once
// The game scene with the popup shell and both input overlays, a local game server behind the
// setting "server_base_address", and a way to wait for a request on the frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalGameServer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/SingletonRegistry.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupWaitingConnManager.h"
#include "framework/ui/FrameworkPrefabs.h"
#include "services/restclient/MardunBaseRestClient.h"

namespace ramparion::test {

// The base client with a time-out a test can shorten.
class TestRestClient : public RestClient::MardunBaseRestClient {
  public:
    TestRestClient() { TimeoutShowPopupWaitingConn = 4; }
    int32_t timeout = 10;
    int32_t Timeout() const override { return timeout; }
};

// The bare application the client tests run in.
class RestClientApp : public ::testing::Test {
  protected:
    engine::Application app;
};

// On any base that provides `app` (the player-state fixture, for tests that need the save).
template <class Base>
class RestClientFixtureOn : public Base {
  protected:
    static constexpr int kLoading = 0;
    static constexpr int kGame = 1;

    RestClientFixtureOn() {
        engine::Application& app = this->app;
        KlButton::ResetForTest();
        app.scenes().Register(kLoading, "Loading", [this] { ++loadingSceneLoads; });
        app.scenes().Register(kGame, "Game", [] {});
        app.scenes().LoadSceneNow(kGame);
        auto& registry = engine::AssetRegistry::Current();
        FrameworkPrefabs::Register(registry);
        registry.Instantiate(AudioPrefabs::kAudioManager);
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        auto wrapper = registry.LoadAssetAsync<engine::Prefab>(PopupPrefabs::kPopupWrapper);
        PopupManager::Instance().Initialize(wrapper.WaitForCompletion());
        PopupPrefabs::BuildPopupPreventClick(nullptr);
        PopupPrefabs::BuildPopupWaitingConn(nullptr);
        UseServer(server.BaseUrl());
    }
    ~RestClientFixtureOn() override {
        server.Release();
        SingletonRegistry::ResetAllForTest();
        engine::Settings::Instance().ResetForTest();
    }

    void UseServer(const std::string& baseUrl) {
        engine::Settings::Instance().SetForTest(RestClient::MardunBaseRestClient::kBaseUrlSetting,
                                                baseUrl);
    }

    // Steps frames (with a breath for the network between them) until the task ends; no test
    // waits longer than `maxSeconds` of wall time.
    template <class T>
    void Await(const engine::Task<T>& task, double maxSeconds = 8) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(maxSeconds * 1000));
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) Frame();
        ASSERT_TRUE(task.IsCompleted()) << "the request did not end in time";
    }
    template <class T>
    T Result(const engine::Task<T>& task, double maxSeconds = 8) {
        Await(task, maxSeconds);
        EXPECT_FALSE(task.IsFaulted()) << task.FaultMessage();
        return task.IsCompletedSuccessfully() ? task.Result() : T{};
    }
    void Frame() {
        this->app.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Steps until the server holds `n` requests.
    void UntilServerHolds(int n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (server.Waiting() < n && std::chrono::steady_clock::now() < deadline) Frame();
        ASSERT_EQ(server.Waiting(), n);
    }

    int BlockerCount() { return PopupPreventClickManager::Instance().RequestShowCount(); }
    int WaitingCount() { return PopupWaitingConnManager::Instance().RequestShowCount(); }
    size_t OpenPopups() { return PopupManager::Instance().Popups().size(); }

    LocalGameServer server;
    engine::UiTestDriver driver{this->app};
    int loadingSceneLoads = 0;
};

using RestClientFixture = RestClientFixtureOn<RestClientApp>;

}  // namespace ramparion::test
