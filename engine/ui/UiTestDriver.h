#pragma once
// Drives the UI the way a player would, for tests: finds nodes by path, taps them through the
// real hit test (failing with the reason when a player could not), presses and drags at points,
// steps frames and moves the wall clock.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/TimeSpan.h"

namespace engine {

class FakeClock;
class GameObject;

// A step a player could not take, with why.
class UiTestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class UiTestDriver {
  public:
    // `clock` is the fake wall clock the test installed, if it moves time.
    explicit UiTestDriver(Application& app, FakeClock* clock = nullptr);

    // A node by "Root/Child/Leaf" path (or a unique name), inactive ones included.
    // Throws UiTestError when there is none.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        GameObject* go = Find(path);
        T* c = go->GetComponent<T>();
        if (!c) throw UiTestError("UI node '" + std::string(path) + "' has no such component");
        return c;
    }
    bool Exists(std::string_view path) const;

    // Empty when a tap at the node's centre would reach it; otherwise why not: hidden,
    // not interactable, nothing there takes taps, or covered by another ray-cast target.
    std::string WhyNotTappable(GameObject* node);
    bool CanTap(std::string_view path);
    // Checks as above, then presses and releases at the node's centre over two frames.
    void Tap(std::string_view path);
    void Tap(GameObject* node);
    void TapAt(Vector2 screen);

    // Queue input and step one frame so the input phase handles it.
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release(Vector2 screen);
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 5);

    Vector2 CenterOf(GameObject* node) const;
    // Names of the ray-cast hits at a point, topmost first.
    std::vector<std::string> HitsAt(Vector2 screen);

    void StepFrames(int64_t n = 1) { app_.StepFrames(n); }
    void StepSeconds(double s) { app_.StepSeconds(s); }
    // Moves the fake wall clock; throws UiTestError when the driver has none.
    void AdvanceClock(TimeSpan span);

  private:
    Application& app_;
    FakeClock* clock_;
};

}  // namespace engine
