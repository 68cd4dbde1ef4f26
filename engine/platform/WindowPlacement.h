#pragma once
// Where a new window opens: at the size asked for when the display's usable area holds it with
// room to spare, else at the same shape at about 80 % of that area; centred on it, so neither
// its title bar nor its bottom edge is off screen.
namespace engine {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class WindowPlacement {
  public:
    static constexpr float kShareOfDisplay = 0.8f;

    static ScreenRect Place(int width, int height, const ScreenRect& usable);
};

}  // namespace engine
