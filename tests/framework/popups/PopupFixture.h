#pragma once
// An application with the framework's prefabs registered, the popup shell loaded and a UI
// driver at a 960 x 540 screen; singletons are reset after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/SingletonRegistry.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/ui/FrameworkPrefabs.h"
#include "framework/ui/UiNodes.h"

namespace ramparion::test {

class PopupFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    PopupFixture() {
        KlButton::ResetForTest();
        FrameworkPrefabs::Register(registry());
        // Every button clicks through the sound service, as in the game.
        registry().Instantiate(AudioPrefabs::kAudioManager);
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
    }
    ~PopupFixture() override { SingletonRegistry::ResetAllForTest(); }

    engine::AssetRegistry& registry() { return engine::AssetRegistry::Current(); }

    // The manager with the shipped shell, or with the shell changed by `edit`.
    PopupManager& InitManager(std::function<void(engine::GameObject*)> edit = nullptr) {
        if (edit) {
            registry().RegisterPrefab("TestWrapper.prefab", [edit](engine::GameObject* parent) {
                engine::GameObject* shell = PopupPrefabs::BuildPopupWrapper(parent);
                edit(shell);
                return shell;
            });
        }
        auto handle = registry().LoadAssetAsync<engine::Prefab>(edit ? "TestWrapper.prefab"
                                                                     : PopupPrefabs::kPopupWrapper);
        PopupManager::Instance().Initialize(handle.WaitForCompletion());
        return PopupManager::Instance();
    }

    // A plain content with a named panel.
    void RegisterContent(const std::string& address) {
        registry().RegisterPrefab(address, [](engine::GameObject* parent) {
            auto* root = engine::GameObject::Create("TestContent", parent);
            engine::RectTransform::Of(root)->Stretch();
            return root;
        });
    }

    void Layout() { engine::CanvasSystem::Current().UpdateLayout(); }

    engine::Application app;
    engine::UiTestDriver driver{app};
};

}  // namespace ramparion::test
