/*
 * Drains the queued pointer input once per input phase and turns it into handler calls on UI
 * objects. Each input updates its pointer's record in pointers_, casts a ray, refreshes the hover
 * and then goes to Press, Drag or Release. These share the record: Press picks the press and drag
 * targets, Drag may cancel the press, and Release clears both. Ray casts list hits front to back,
 * so the first one is what the pointer acts on. ExecuteEvents catches standard exceptions from
 * handlers, so the state updates that follow a call still run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Compared strictly, in unscaled time, between one press and the next on the same object.
constexpr double kDoubleClickSeconds = 0.3;
}

EventSystem::EventSystem(Application& app) : app_(app) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = app_.AddPhaseHook(Phase::Input, [this] { ProcessInput(); });
}

EventSystem::~EventSystem() {
    app_.RemovePhaseHook(hook_);
}

EventSystem& EventSystem::Current() {
    return Application::Current().Service<EventSystem>();
}

// Raises nothing yet. Inputs keep their order, so a down and an up queued within one frame still
// make a click; both ThisFrame flags are then true while pointerHeld() is already false.
void EventSystem::PointerDown(Vector2 screen, int pointerId) {
    queue_.push_back({Kind::Down, screen, pointerId});
}
void EventSystem::PointerMove(Vector2 screen, int pointerId) {
    queue_.push_back({Kind::Move, screen, pointerId});
}
void EventSystem::PointerUp(Vector2 screen, int pointerId) {
    queue_.push_back({Kind::Up, screen, pointerId});
}

// Ids up to 1 are forwarded without their id, so they all land on pointer 0 through the default
// argument; an event with id 2 is dropped.
void EventSystem::Feed(const WindowPointerEvent& e) {
    using K = WindowPointerEvent::Kind;
    switch (e.kind) {
        case K::Move:
            if (e.pointerId <= 1) PointerMove(e.position);
            break;
        // Only the primary button presses UI controls.
        case K::Down:
            if (e.pointerId <= 1) PointerDown(e.position);
            break;
        case K::Up:
            if (e.pointerId <= 1) PointerUp(e.position);
            break;
        case K::Wheel:
            break;
    }
}

void EventSystem::ProcessInput() {
    // Cleared ahead of the early returns, so the flags end with the next call even when no input
    // came.
    downThisFrame_ = false;
    upThisFrame_ = false;
    if (queue_.empty()) return;
    std::vector<Input> inputs;
    // Handlers may queue more input while the loop runs. It goes into the emptied queue_ and waits
    // for the next call, instead of invalidating the iteration.
    inputs.swap(queue_);
    // Tested after the swap, so input that arrived while disabled is discarded, not replayed once
    // enabled again.
    if (!enabled_) return;
    // UI built since the last layout pass must be hit where it will be drawn.
    app_.Service<CanvasSystem>().UpdateLayout();
    for (const Input& in : inputs) Handle(in);
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    // A lookup with find, since operator[] would create a record for a pointer that was never
    // seen.
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    CanvasSystem& cs = app_.Service<CanvasSystem>();
    std::vector<RaycastResult> hits;
    auto canvases = cs.CanvasesInDrawOrder();
    // Canvases and their graphics come in draw order; walking both backwards puts what is drawn
    // last, and so on top, first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->rootRenderMode() == RenderMode::WorldSpace) {
            RaycastWorldCanvas(canvas, screenPoint, hits);
            continue;
        }
        auto graphics = cs.GraphicsOf(canvas);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
            GameObject* go = graphic->gameObject();
            // The rectangle test rejects most graphics, so it goes first.
            if (!graphic->HitTest(screenPoint)) continue;
            if (!CanvasGroup::EffectiveBlocksRaycasts(go)) continue;
            // Without a clip the graphic counts everywhere in its shape; with one, only where the
            // clip holds the point too.
            if (auto clip = RectMask2D::ClipFor(go); clip && !clip->Contains(screenPoint)) continue;
            RaycastResult r;
            r.gameObject = Ref<GameObject>(go);
            r.graphic = Ref<Graphic>(graphic);
            r.canvas = Ref<Canvas>(canvas);
            r.screenPosition = screenPoint;
            // On these canvases screen and world x, y are treated as the same, as in
            // Graphic::HitTest; only z comes from the object.
            r.worldPosition = {screenPoint.x, screenPoint.y, go->transform().position().z};
            r.sortingLayer = cs.SortingLayerIndex(canvas->sortingLayerName());
            r.sortingOrder = canvas->sortingOrder();
            // The index runs on across canvases: the third hit overall gets 2.
            r.index = static_cast<int>(hits.size());
            hits.push_back(std::move(r));
        }
    }
    return hits;
}

// Casts a camera ray against the plane of each graphic and appends the hits to the shared list,
// last drawn first. The order comes from drawing, not from distance to the camera.
void EventSystem::RaycastWorldCanvas(Canvas* canvas, Vector2 screenPoint,
                                     std::vector<RaycastResult>& hits) {
    CanvasSystem& cs = app_.Service<CanvasSystem>();
    const Camera* cam = canvas->rootCanvas()->worldCamera();
    // The root canvas's own camera wins over the main one; with neither there is no ray and the
    // canvas yields no hits.
    if (!cam) cam = Camera::main();
    if (!cam) return;
    Ray ray = cam->ScreenPointToRay(screenPoint);
    auto graphics = cs.GraphicsOf(canvas);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
        Graphic* graphic = *g;
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
        GameObject* go = graphic->gameObject();
        if (!CanvasGroup::EffectiveBlocksRaycasts(go)) continue;
        const Transform& t = go->transform();
        Vector3 normal = t.TransformDirection(Vector3::forward());
        float facing = Vector3::Dot(ray.direction, normal);
        // A ray almost parallel to the plane would make the division below blow up. The absolute
        // value lets graphics be hit from either side.
        if (std::fabs(facing) < 1e-6f) continue;
        // Distance along the ray to the plane. From z = -10 looking along +z at a plane through z
        // = 0, facing is 1 and dist is 10; a negative result lies behind the ray's origin.
        float dist = Vector3::Dot(t.position() - ray.origin, normal) / facing;
        if (dist < 0) continue;
        Vector3 point = ray.origin + ray.direction * dist;
        if (!graphic->rectTransform()->ContainsWorldPoint(point)) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(go);
        r.graphic = Ref<Graphic>(graphic);
        r.canvas = Ref<Canvas>(canvas);
        r.screenPosition = screenPoint;
        r.worldPosition = point;
        r.sortingLayer = cs.SortingLayerIndex(canvas->sortingLayerName());
        r.sortingOrder = canvas->sortingOrder();
        r.index = static_cast<int>(hits.size());
        hits.push_back(std::move(r));
    }
}

bool EventSystem::IsPointerOverGameObject() {
    // Runs a full ray cast at the last position rather than reading the stored hover, so it sees
    // objects that have changed since the last input.
    return !RaycastAll(pointerPosition_).empty();
}

// Deselects the old object, then selects the new one; a null go just clears the selection.
// Selecting the current object again raises nothing.
void EventSystem::SetSelectedGameObject(GameObject* go, PointerEventData* data) {
    // OnSelect and OnDeselect handlers run with the guard set, so a nested call from them is
    // logged and ignored instead of interleaving two changes.
    if (selectionGuard_) {
        Log::Error("SetSelectedGameObject called while already selecting; ignored");
        return;
    }
    if (selected_.get() == go) return;
    selectionGuard_ = true;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old,
                                                 [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two calls: OnDeselect still sees the old selection as current, OnSelect
    // already sees the new one.
    selected_ = Ref<GameObject>(go);
    if (go)
        ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selectionGuard_ = false;
}

// Works on a temporary record, so the real pointers, the hover and the selection stay as they are,
// and no down or up events are sent. The position is the centre of the target's rectangle if it
// has one.
bool EventSystem::ExecuteClick(GameObject* target) {
    if (!target) return false;
    PointerEventData data;
    if (auto* rt = target->GetComponent<RectTransform>()) data.position = rt->WorldRect().center();
    data.pressPosition = data.position;
    data.pointerPress = Ref<GameObject>(target);
    data.rawPointerPress = Ref<GameObject>(target);
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.clickTime = app_.time().unscaledTime();
    return ExecuteEvents::Execute<IPointerClickHandler>(
        target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::UpdateRaycast(PointerEventData& data, Vector2 position) {
    // Must come before the position is overwritten: going from (100, 50) to (110, 50) gives (10,
    // 0).
    data.delta = position - data.position;
    data.position = position;
    auto hits = RaycastAll(position);
    // With no hit the result is reset, so its null object makes UpdateHover leave the old chain.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Moves the hover from one parent chain to another. Going from Panel/Button/Label to Panel/Icon,
// the shared object is Panel: Label and Button get an exit, Icon gets an enter, and Panel gets
// neither.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.get();
    if (oldEnter == newEnter) return;
    // The deepest object both chains share keeps its hover.
    GameObject* common = nullptr;
    for (GameObject* a = oldEnter; a && !common; a = a->parent())
        for (GameObject* b = newEnter; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    for (GameObject* g = oldEnter; g && g != common; g = g->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        auto& hv = data.hovered;
        // Also sweeps out references whose object is gone.
        hv.erase(std::remove_if(hv.begin(), hv.end(),
                                [g](const Ref<GameObject>& r) { return !r || r.get() == g; }),
                 hv.end());
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    std::vector<GameObject*> entering;
    // The chain is collected before any enter handler runs, so a handler that changes parents
    // cannot alter the walk. Enters go child first, like the exits.
    for (GameObject* g = newEnter; g && g != common; g = g->parent()) entering.push_back(g);
    for (GameObject* g : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(g);
    }
}

void EventSystem::Handle(const Input& in) {
    // Creates the record at the pointer's first input; it then persists, which lets a later press
    // be compared with the one before.
    PointerEventData& data = pointers_[in.pointerId];
    data.pointerId = in.pointerId;
    data.Reset();
    UpdateRaycast(data, in.position);
    if (in.pointerId == 0) pointerPosition_ = in.position;
    UpdateHover(data, data.pointerCurrentRaycast.gameObject.get());
    switch (in.kind) {
        case Kind::Down:
            if (in.pointerId == 0) {
                held_ = true;
                downThisFrame_ = true;
            }
            Press(data);
            break;
        case Kind::Move:
            Drag(data);
            break;
        case Kind::Up:
            // The release position counts as a last movement. With the default threshold, a down
            // and an up 20 pixels apart with no move between them still begin, deliver and end a
            // drag.
            Drag(data);
            if (in.pointerId == 0) {
                held_ = false;
                upThisFrame_ = true;
            }
            Release(data);
            break;
    }
}

// Starts a press: resets the click and drag state, updates the selection, then finds the press
// target and the drag target separately, so a button inside a scroll view can have one of each.
void EventSystem::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing elsewhere than the selection drops it, before the new press may select.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get())
        SetSelectedGameObject(nullptr, &data);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler, the click handler becomes the press target; otherwise Release would
    // have nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = app_.time().unscaledTime();
    // The gap is measured from the previous press. Presses at 10.0 and 10.2 s count 1 and 2; a
    // third at 10.6 s starts again at 1.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(over);
    data.lastPress = Ref<GameObject>(pressed);
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data.pointerDrag = Ref<GameObject>(drag);
    // Called after useDragThreshold is set to true, so a handler can switch it off for this drag.
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Does nothing until the pointer is far enough from where it was pressed, then raises OnBeginDrag
// once and OnDrag for every input up to the release.
void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        // Measured from the press point, not the last position, so slow movement adds up: at a
        // threshold of 10, 6 pixels away is not yet a drag and 12 is. Once dragging, coming back
        // closer does not stop it.
        float moved = (data.pressPosition - data.position).magnitude();
        if (data.useDragThreshold && moved < dragThreshold_) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // When one object handles both, its press stays alive and may still end in a click.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        // A drag taken over by a parent (a scroll view) cancels the child's press.
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have changed or destroyed the drag target.
    if ((drag = data.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Ends the press in a fixed order: up, then either click or drop, then end of drag. The targets
// are cleared so the next press starts fresh.
void EventSystem::Release(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    GameObject* press = data.pointerPress.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the object under the pointer to resolve to the pressed one, so sliding off
    // before release cancels it.
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over,
                                                      [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // dragging and pointerDrag are reset only after this call, so drop and end handlers can still
    // read them.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

}  // namespace engine
