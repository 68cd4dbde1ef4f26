#pragma once
// The booted game scene at 1920 x 1080 on a scratch save, with taps that wait until a node can
// take them and the top popup's content.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameManager.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ReferencePopup.h"

namespace ramparion::app {

class HomeGameFixture : public ::testing::Test {
  protected:
    static constexpr const char* kCastleContent = "Game/CanvasHomeUI/HomeUI(Clone)/CastleContent/";

    HomeGameFixture() {
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        runner.Boot();
        gm().OnBattleEnd.Add(
            [this](Define::BattleEndStatus s, BattleMode, int32_t, bool) { ends.push_back(s); },
            this);
    }
    ~HomeGameFixture() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    void Tap(engine::GameObject* node) {
        for (int i = 0; i < 120 && !driver.WhyNotTappable(node).empty(); ++i) app.Step();
        ASSERT_EQ(driver.WhyNotTappable(node), "");
        driver.Tap(node);
        app.StepSeconds(0.5);
    }
    template <class T>
    static T* Top() {
        const auto& popups = PopupManager::Instance().Popups();
        return popups.empty() ? nullptr : ReferencePopup::ContentOf<T>(popups.back());
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }

    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
    std::vector<Define::BattleEndStatus> ends;
};

}  // namespace ramparion::app
