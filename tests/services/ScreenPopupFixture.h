#pragma once
// Fixture of the reward and prompt popups: the player-state fixture with the popup shell, the
// framework's, the services' and the town's templates, the input blocker, the sound service, a
// 1920 x 1080 screen, a fake wall clock and the rewarded-ads stand-in up with a short ad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/platform/FakeClock.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/ui/FrameworkPrefabs.h"
#include "screens/town/TownPrefabs.h"
#include "services/GoogleAdsManager.h"
#include "services/ServicePrefabs.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"
#include "state/StateFixture.h"

namespace ramparion::test {

class ScreenPopupFixture : public StateFixture {
  protected:
    static constexpr const char* kShell = "PopupWrapper(Clone)/ContentWrap/";
    static constexpr double kAdSeconds = 1;

    ScreenPopupFixture() {
        engine::Clock::SetCurrent(clock);
        engine::Sdk::ResetForTest();
        KlButton::ResetForTest();
        engine::AssetRegistry& registry = engine::AssetRegistry::Current();
        FrameworkPrefabs::Register(registry);
        ServicePrefabs::Register(registry);
        TownPrefabs::Register(registry, tables->TownBuildingSO);
        registry.Instantiate(AudioPrefabs::kAudioManager);
        registry.Instantiate(PopupPrefabs::kPopupPreventClick);
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        PopupManager::Instance().Initialize(
            registry.LoadAssetAsync<engine::Prefab>(PopupPrefabs::kPopupWrapper)
                .WaitForCompletion());
        // Every resource row names a picture, as the widgets load them.
        std::vector<ResourceSO::Row> resources;
        for (int32_t id = 1; id <= 5; ++id) {
            ResourceSO::Row row;
            row.Id = id;
            row.Image = "Assets/Textures/GUI/Resource" + std::to_string(id) + ".png";
            resources.push_back(row);
        }
        tables->ResourceSO.SetRows(resources);
        GameConfig::Instance().Init(nullptr);
        GD_Player::Instance().LoadFromDb();
        GD_Inventory::Instance().LoadFromDb();
    }
    ~ScreenPopupFixture() override {
        engine::Sdk::ResetForTest();
        engine::Clock::SetCurrent(nullptr);
    }

    // The ads SDK up and one ad loaded.
    void LoadAd() {
        engine::Sdk::Instance().ads().script().adSeconds = kAdSeconds;
        GoogleAdsManager& ads = GoogleAdsManager::Instance();
        ads.Init();
        for (int i = 0; i < 10 && !ads.Initialized(); ++i) driver.StepFrames(1);
        ads.LoadAdsFirtTime();
        for (int i = 0; i < 10 && !ads.rewardedAdService().IsAdLoaded(); ++i) driver.StepFrames(1);
        ASSERT_TRUE(ads.rewardedAdService().IsAdLoaded());
    }
    // Lets the ad on screen play to its end and close; the next one loads.
    void WatchAd() {
        driver.StepSeconds(kAdSeconds + 0.2);
        driver.StepFrames(3);
    }
    bool AdOnScreen() const {
        return driver.Exists(engine::RewardedAd::kOverlayName) &&
               driver.Find(engine::RewardedAd::kOverlayName)->activeInHierarchy();
    }

    static int64_t Owned(int32_t resource) {
        return GD_Inventory::Instance().GetResource(resource).Amount;
    }
    static int BlockerCount() { return PopupPreventClickManager::Instance().RequestShowCount(); }
    static size_t OpenPopups() { return PopupManager::Instance().Popups().size(); }
    // Closes every open popup at once.
    void CloseAll() {
        for (auto* popup : PopupManager::Instance().Popups()) popup->DestroyPopup();
        driver.StepSeconds(1);
    }
    void Layout() { engine::CanvasSystem::Current().UpdateLayout(); }

    // The current frame rendered off screen.
    std::unique_ptr<engine::SdlRenderer> Render() {
        Layout();
        auto target = engine::SdlRenderer::CreateOffscreen(1920, 1080);
        if (target) app.Service<engine::RenderPipeline>().Render(*target);
        return target;
    }
    static bool Near(engine::Color got, engine::Color want, float tolerance = 0.04f) {
        return std::abs(got.r - want.r) < tolerance && std::abs(got.g - want.g) < tolerance &&
               std::abs(got.b - want.b) < tolerance;
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 3, 10, 9, 0, 0, engine::DateTimeKind::Utc), "Europe/Berlin");
    engine::UiTestDriver driver{app, clock.get()};
};

}  // namespace ramparion::test
