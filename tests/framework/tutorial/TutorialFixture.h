/*
 * Gives each tutorial test a freshly wired world: the constructor resets the SDK, loads the tables
 * before the tutorial state is read from the database, registers the prefabs before the popup
 * shell is loaded, and ends with an empty canvas. Tests then set the player's level and wave,
 * which the step rules look at, add buttons with AddTarget and call Layout so that the new
 * rectangles are in place before a tap. Results are read back through TutorialCompleted and
 * CrashMessages.
 */
#pragma once
// Fixture of the tutorial tests: the player-state fixture (scratch database, configuration
// tables) with the shipped tutorial tables, the popup shell and the tutorial contents, crash
// reports collected in memory, and a screen canvas of 960 x 540 to put targets on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "services/IRemoteConfig.h"
#include "state/GD_Player.h"
#include "state/GD_Tutorial.h"
#include "state/StateFixture.h"

namespace ramparion::test {

// Remote values as a fetched configuration: every boolean answers `flag`.
class FakeRemoteConfig : public IRemoteConfig {
  public:
    explicit FakeRemoteConfig(bool flag) : flag_(flag) {}
    // Answers as finished from the start, so a reader that looks at the status first has no fetch
    // to wait for.
    FetchDataStatus Status() const override { return FetchDataStatus::FetchCompletedAndReadyToUse; }
    std::string GetStringValue(const std::string&) const override { return {}; }
    int32_t GetIntValue(const std::string&) const override { return 0; }
    float GetFloatValue(const std::string&) const override { return 0; }
    double GetDoubleValue(const std::string&) const override { return 0; }
    bool GetBooleanValue(const std::string&) const override { return flag_; }

  private:
    bool flag_;
};

class TutorialFixture : public StateFixture {
  protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    TutorialFixture() {
        engine::Sdk::ResetForTest();
        // Must follow the reset. A test that expects no crash messages proves something only while
        // reports are being collected.
        engine::Sdk::Instance().crashReports().SetCollectionEnabled(true);
        const auto config = engine::AssetsDir() / "config";
        tables->TutorialSO.LoadFromFile(config / "TutorialSO.json");
        tables->TutorialStepSO.LoadFromFile(config / "TutorialStepSO.json");
        tables->TownUnlockPlaceSO.LoadFromFile(config / "TownUnlockPlaceSO.json");
        // The world map cases depend on this 12: level 11 is refused and level 12 accepted.
        SetGameConfig({{"WorldMap_RequiredPlayerLevelToUnlock", "12"}});
        // Starts without remote values; a test that needs a remote switch calls Init again with a
        // FakeRemoteConfig.
        GameConfig::Instance().Init(nullptr);
        GD_Tutorial::Instance().LoadFromDb();

        auto& registry = engine::AssetRegistry::Current();
        PopupPrefabs::Register(registry);
        TutorialPrefabs::Register(registry);
        // Every button clicks through the sound service, as in the game.
        AudioPrefabs::Register(registry);
        registry.Instantiate(AudioPrefabs::kAudioManager);
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
        auto shell = registry.LoadAssetAsync<engine::Prefab>(PopupPrefabs::kPopupWrapper);
        // Blocks until the shell prefab is loaded, so popups can be opened from the first line of
        // a test.
        PopupManager::Instance().Initialize(shell.WaitForCompletion());

        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(screen);
        Layout();
    }
    // Keeps the reports of one test from reaching the next.
    ~TutorialFixture() override { engine::Sdk::ResetForTest(); }

    void SetPlayer(int32_t level, int32_t wave) {
        GD_Player::Instance().Level = level;
        GD_Player::Instance().CurrentWave = wave;
    }
    bool TutorialCompleted(int32_t tutorialId) const {
        return GD_Tutorial::Instance().Tutorials.at(tutorialId).IsCompleted;
    }
    // Keeps the order of recording, which tests rely on when they compare the first message by
    // index.
    std::vector<std::string> CrashMessages() const {
        std::vector<std::string> out;
        for (const auto& report : engine::Sdk::Instance().crashReports().Reports())
            out.push_back(report.message);
        return out;
    }

    // A button on the screen canvas, centred at `center` (screen pixels), counting its clicks.
    template <class ButtonType = engine::Button>
    ButtonType* AddTarget(const std::string& name, engine::Vector2 center,
                          engine::Vector2 size = {120, 60}, int* clicks = nullptr) {
        auto* rt = UiNodes::Node(name, screen, {0, 0}, center, size);
        rt->gameObject()->AddComponent<engine::Image>();
        auto* button = rt->gameObject()->template AddComponent<ButtonType>();
        // The listener holds the raw pointer, so the counter must live as long as the button can
        // be clicked. With null the clicks go uncounted.
        if (clicks) button->onClick().Add([clicks] { ++*clicks; });
        return button;
    }

    void Layout() { engine::CanvasSystem::Current().UpdateLayout(); }

    engine::GameObject* screen = nullptr;
    // Built before the constructor body runs, from the app that the base fixture already holds.
    engine::UiTestDriver driver{app};
};

}  // namespace ramparion::test
