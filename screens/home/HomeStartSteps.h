#pragma once
// What the home screen does when the loading bar has gone, and the tutorial question it asks then
// and after battles: a reward the server granted meanwhile is credited and shown first (and no
// tutorial starts in that start); otherwise the first home tutorial step that may start now and
// whose button the screen has is queued, spotlighting that button.
#include "framework/tutorial/IButtonGetterForTutorial.h"

namespace ramparion {

class HomeStartSteps {
  public:
    static void OnLoadingHide(IButtonGetterForTutorial& homeScreen);
    // True when a step was queued.
    static bool CheckShowTutorial(IButtonGetterForTutorial& homeScreen);
};

}  // namespace ramparion
