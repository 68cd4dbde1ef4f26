#pragma once
// The screen the game is laid out for: 16:9 landscape, the UI's 1920 x 1080 reference canvas.
namespace ramparion::app {

struct GameScreen {
    // Asked of a new window; a display too small for it gets 16:9 at about 80 % of its area.
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;
    // Screenshots, and the screen of a headless run.
    static constexpr int kPictureWidth = 1920;
    static constexpr int kPictureHeight = 1080;
};

}  // namespace ramparion::app
