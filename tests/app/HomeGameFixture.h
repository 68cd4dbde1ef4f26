#pragma once
// The booted game scene, with taps on nodes found through their components (that wait until the
// node can take them) and the top popup's content.
#include <gtest/gtest.h>

#include "app/GameScreenFixture.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ReferencePopup.h"

namespace ramparion::app {

class HomeGameFixture : public GameScreenFixture {
  protected:
    using GameScreenFixture::GameScreenFixture;
    static constexpr const char* kCastleContent = "Game/CanvasHomeUI/HomeUI(Clone)/CastleContent/";

    using GameScreenFixture::Tap;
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
};

}  // namespace ramparion::app
