/*
 * Simulates pointer input for tests and explains why a tap would fail. A tap on a node first goes
 * through WhyNotTappable, whose reason is thrown as a UiTestError, and then becomes a press and a
 * release at the node's centre. Press, MoveTo and Release each hand one event to the EventSystem
 * and step the application, so every part of a gesture gets its own frame.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/core/GameObject.h"
#include "engine/platform/FakeClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    // Parents are put in front one by one, so a leaf's path grows from "Leaf" to "Child/Leaf" to
    // "Root/Child/Leaf".
    for (const GameObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The object a tap on `go` is meant for: whatever takes presses or clicks there.
GameObject* TapReceiver(GameObject* go) {
    // The order sets the preference: a click handler first, then a press handler, then a release
    // handler. Null means that nothing there takes taps.
    if (GameObject* g = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go)) return g;
    if (GameObject* g = ExecuteEvents::GetEventHandler<IPointerDownHandler>(go)) return g;
    return ExecuteEvents::GetEventHandler<IPointerUpHandler>(go);
}

bool InSubtree(const GameObject* node, const GameObject* root) {
    // Starts at the node itself, so a node counts as part of its own subtree.
    for (const GameObject* g = node; g; g = g->parent())
        if (g == root) return true;
    return false;
}
}  // namespace

UiTestDriver::UiTestDriver(Application& app, FakeClock* clock) : app_(app), clock_(clock) {
    app_.Service<CanvasSystem>();
    app_.Service<EventSystem>();
}

GameObject* UiTestDriver::Find(std::string_view path) const {
    World& w = app_.world();
    // A slash selects lookup by path; without one the text is taken as an object's name.
    GameObject* go = path.find('/') != std::string_view::npos ? w.FindByPath(path, true)
                                                              : w.FindByName(path, true);
    if (!go) throw UiTestError("No UI node at '" + std::string(path) + "'");
    return go;
}

bool UiTestDriver::Exists(std::string_view path) const {
    World& w = app_.world();
    return (path.find('/') != std::string_view::npos ? w.FindByPath(path, true)
                                                     : w.FindByName(path, true)) != nullptr;
}

Vector2 UiTestDriver::CenterOf(GameObject* node) const {
    auto* rt = node->GetComponent<RectTransform>();
    if (!rt) throw UiTestError("'" + PathOf(node) + "' is not a UI node");
    return rt->WorldRect().center();
}

// Returns the first check that fails, so their order decides which reason a test sees: an inactive
// node is reported as hidden even if it is also covered.
std::string UiTestDriver::WhyNotTappable(GameObject* node) {
    std::string path = PathOf(node);
    if (!node->activeInHierarchy()) return "'" + path + "' is hidden (inactive)";
    auto* rt = node->GetComponent<RectTransform>();
    if (!rt) return "'" + path + "' is not a UI node";
    auto* canvas = node->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled()) return "'" + path + "' is on no enabled canvas";
    // Layout is brought up to date before the rectangle is read, so that changes made since the
    // last frame count in the size and centre.
    app_.Service<CanvasSystem>().UpdateLayout();
    Rect r = rt->WorldRect();
    if (r.width <= 0 || r.height <= 0) return "'" + path + "' has no size on screen";
    Vector2 screen = app_.Service<CanvasSystem>().screenSize();
    Vector2 c = r.center();
    // The far edges are outside: on a screen 1920 wide, x = 1919.5 is accepted and x = 1920 is
    // not.
    if (c.x < 0 || c.y < 0 || c.x >= screen.x || c.y >= screen.y)
        return "'" + path + "' is off screen";
    GameObject* receiver = TapReceiver(node);
    if (!receiver) return "nothing at '" + path + "' takes taps";
    if (!CanvasGroup::EffectiveInteractable(receiver))
        return "'" + path + "' is not interactable (canvas group)";
    if (auto* sel = receiver->GetComponent<Selectable>(); sel && !sel->IsInteractable())
        return "'" + path + "' is not interactable";
    // This asks about the node, while the two checks above ask about the receiver, which can be a
    // different object.
    if (!CanvasGroup::EffectiveBlocksRaycasts(node))
        return "'" + path + "' does not take ray casts (canvas group)";
    auto hits = app_.Service<EventSystem>().RaycastAll(c);
    if (hits.empty()) return "no ray-cast target at the centre of '" + path + "'";
    GameObject* top = hits.front().gameObject.get();
    // Accepts a top hit inside the node's own subtree, such as a label on a button, and one
    // elsewhere whose taps go to the same receiver. Any other top hit is reported as covering the
    // node.
    if (InSubtree(top, node) || TapReceiver(top) == receiver) return {};
    return "'" + path + "' is covered by '" + PathOf(top) + "'";
}

bool UiTestDriver::CanTap(std::string_view path) {
    return WhyNotTappable(Find(path)).empty();
}

void UiTestDriver::Tap(std::string_view path) {
    Tap(Find(path));
}

void UiTestDriver::Tap(GameObject* node) {
    std::string why = WhyNotTappable(node);
    if (!why.empty()) throw UiTestError("Cannot tap: " + why);
    TapAt(CenterOf(node));
}

void UiTestDriver::TapAt(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void UiTestDriver::Press(Vector2 screen) {
    app_.Service<EventSystem>().PointerDown(screen);
    app_.Step();
}

void UiTestDriver::MoveTo(Vector2 screen) {
    app_.Service<EventSystem>().PointerMove(screen);
    app_.Step();
}

void UiTestDriver::Release(Vector2 screen) {
    app_.Service<EventSystem>().PointerUp(screen);
    app_.Step();
}

void UiTestDriver::Drag(Vector2 from, Vector2 to, int steps) {
    // A count below one still gives a single move straight to the end point.
    if (steps < 1) steps = 1;
    Press(from);
    // Counting starts at 1 because the press already happened at `from`. With 5 steps the moves
    // land at 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, so the release happens where the last move
    // ended. The cast prevents an integer division, which would give 0 until the last step.
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    Release(to);
}

std::vector<std::string> UiTestDriver::HitsAt(Vector2 screen) {
    // No frame is stepped here, so layout is updated by hand before the ray cast.
    app_.Service<CanvasSystem>().UpdateLayout();
    std::vector<std::string> names;
    for (const auto& h : app_.Service<EventSystem>().RaycastAll(screen)) names.push_back(h.name());
    return names;
}

void UiTestDriver::AdvanceClock(TimeSpan span) {
    if (!clock_) throw UiTestError("The UI driver was given no fake clock to move");
    clock_->Advance(span);
}

}  // namespace engine
