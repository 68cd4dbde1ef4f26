#pragma once
// One frame of the game loop. Headless, the worker jobs handed out so far (database reads, file
// writes, the connectivity probe) finish first, so their results reach the game in this frame
// whatever the threads' speed: the same seed and frame count give the same run, picture for
// picture. A window keeps its frame rate instead.
#include "engine/core/Application.h"

namespace ramparion::app {

class HeadlessFrame {
  public:
    static void Step(engine::Application& app) {
        if (app.headless()) app.workers().WaitIdle();
        app.Step();
    }
};

}  // namespace ramparion::app
