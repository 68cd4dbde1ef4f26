#pragma once
// Turns pointer input into UI events: ray casts through the canvases, press, release, click,
// drag, drop, hover, and the currently selected object. Input is queued by the window front end
// or by tests and handled in the input phase of the next frame.
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;
struct WindowPointerEvent;

class EventSystem {
  public:
    explicit EventSystem(Application& app);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current application, made on first use.
    static EventSystem& Current();

    // Queues pointer input (screen pixels, y up).
    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // Takes a window pointer event: the left mouse button (or the first finger) is pointer 0;
    // other buttons and fingers do not reach the UI.
    void Feed(const WindowPointerEvent& e);
    // Handles the queued input now; the frame loop calls it in the input phase.
    void ProcessInput();

    // Every graphic under the point that takes ray casts, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go, PointerEventData* data = nullptr);

    // A click sent straight to `target`'s click handlers, as if tapped; false when it has none.
    bool ExecuteClick(GameObject* target);

    // The primary pointer as last seen.
    Vector2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return held_; }
    // During the frame whose input phase saw the press (or release).
    bool pointerDownThisFrame() const { return downThisFrame_; }
    bool pointerUpThisFrame() const { return upThisFrame_; }
    // Whether the primary pointer is over something that takes ray casts.
    bool IsPointerOverGameObject();
    // The pointer's data, for inspection; null before the pointer was seen.
    const PointerEventData* pointerData(int pointerId = 0) const;

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float px) { dragThreshold_ = px; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

  private:
    enum class Kind { Down, Move, Up };
    struct Input {
        Kind kind;
        Vector2 position;
        int pointerId;
    };
    void Handle(const Input& in);
    void RaycastWorldCanvas(Canvas* canvas, Vector2 screenPoint, std::vector<RaycastResult>& hits);
    void UpdateRaycast(PointerEventData& data, Vector2 position);
    void UpdateHover(PointerEventData& data, GameObject* newEnter);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Input> queue_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selectionGuard_ = false;
    Vector2 pointerPosition_;
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    float dragThreshold_ = 10.0f;
    bool enabled_ = true;
};

}  // namespace engine
