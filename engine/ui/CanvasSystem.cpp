/*
 * Keeps the list of enabled canvases and lays out and draws the UI from it. The constructor hooks
 * UpdateLayout into the late update phase and adds Draw to the render pipeline as a pass; the
 * destructor takes both out again. Draw repeats the layout first, so changes made after the hook
 * ran still show. CanvasesInDrawOrder and GraphicsOf share one rule: an enabled canvas that sorts
 * on its own is an entry in the first, and the second skips it when it is met below another
 * canvas.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

CanvasSystem::CanvasSystem(Application& app) : app_(app) {
    layoutHook_ = app_.AddPhaseHook(Phase::LateUpdate, [this] { UpdateLayout(); });
    // Made first, so the pipeline outlives this service.
    uiPass_ = app_.Service<RenderPipeline>().AddPass(RenderPipeline::kUiPass, "ui",
                                                     [this](Renderer& r) { Draw(r); });
}

CanvasSystem::~CanvasSystem() {
    app_.RemovePhaseHook(layoutHook_);
    if (auto* pipeline = app_.FindService<RenderPipeline>()) pipeline->RemovePass(uiPass_);
}

CanvasSystem& CanvasSystem::Current() {
    return Application::Current().Service<CanvasSystem>();
}

Vector2 CanvasSystem::screenSize() const {
    auto& p = app_.Service<RenderPipeline>();
    return {static_cast<float>(p.screenWidth()), static_cast<float>(p.screenHeight())};
}

void CanvasSystem::SetScreenSize(int width, int height) {
    app_.Service<RenderPipeline>().SetScreenSize(width, height);
}

void CanvasSystem::SetTextMeasurer(const TextMeasurer* m) {
    if (m == measurer_) return;
    measurer_ = m;
    // Every text may measure otherwise now.
    for (auto& r : canvases_)
        if (Canvas* c = r.get()) c->gameObject()->MarkLayoutDirty();
}

// With layers "Back", "Default", "Top", the name "Top" gives 2 and an unknown name gives 1, the
// place of "Default". If "Default" is not listed either, the result is 0.
int CanvasSystem::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(layers_.begin(), layers_.end(), name);
    if (it == layers_.end()) it = std::find(layers_.begin(), layers_.end(), "Default");
    return it == layers_.end() ? 0 : static_cast<int>(it - layers_.begin());
}

// A canvas already in the list keeps its place and is not added twice, so it is laid out and drawn
// once.
void CanvasSystem::Register(Canvas* canvas) {
    for (auto& r : canvases_)
        if (r.get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void CanvasSystem::Unregister(Canvas* canvas) {
    // Also sweeps out references whose canvas no longer exists.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
}

// Gives a separate list, so a canvas that registers or unregisters during a caller's loop does not
// disturb the vector being walked.
std::vector<Canvas*> CanvasSystem::ActiveCanvases() const {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

std::vector<Canvas*> CanvasSystem::CanvasesInDrawOrder() {
    struct Entry {
        // Compared from left to right: within one tier and camera depth, a canvas on layer 1 with
        // order 0 lies above one on layer 0 with order 5.
        std::tuple<int, float, int, int, float, size_t> key;
        Canvas* canvas;
    };
    std::vector<Entry> entries;
    size_t seq = 0;
    for (Canvas* c : ActiveCanvases()) {
        ++seq;
        if (c->sortingCanvas() != c) continue;
        RenderMode mode = c->rootRenderMode();
        int tier = mode == RenderMode::WorldSpace          ? 0
                   : mode == RenderMode::ScreenSpaceCamera ? 1
                                                           : 2;
        // Camera and plane come from the root, which places the whole tree on screen, while layer
        // and order are the canvas's own. A root without a camera sorts at depth 0.
        Canvas* root = c->rootCanvas();
        float cameraDepth = 0, plane = 0;
        if (mode == RenderMode::ScreenSpaceCamera) {
            // Cameras draw in depth order; on one camera a nearer plane is on top.
            if (Camera* cam = root->worldCamera()) cameraDepth = cam->depth();
            // Negated so that nearer sorts later: distance 50 becomes -50, which follows -100 and
            // is drawn on top.
            plane = -root->planeDistance();
        }
        entries.push_back({{tier, cameraDepth, SortingLayerIndex(c->sortingLayerName()),
                            c->sortingOrder(), plane, seq},
                           c});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

namespace {
// Adds an object's graphics before those of its children, so parents come first in the list. An
// inactive object ends its whole branch. A nested canvas that is disabled or does not override
// sorting is walked through, and its graphics go to `owner`.
void CollectGraphics(GameObject* go, Canvas* owner, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>();
        c && c != owner && c->enabled() && c->sortingCanvas() == c)
        return;  // sorts and draws on its own
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (Transform* child : go->transform().children())
        CollectGraphics(child->gameObject(), owner, out);
}
}  // namespace

std::vector<Graphic*> CanvasSystem::GraphicsOf(Canvas* canvas) {
    std::vector<Graphic*> out;
    CollectGraphics(canvas->gameObject(), canvas, out);
    return out;
}

void CanvasSystem::UpdateLayout() {
    Vector2 screen = screenSize();
    const uint64_t pass = ++layoutPass_;
    for (Canvas* c : ActiveCanvases()) {
        if (!c->isRootCanvas()) continue;
        // Must be read before the new stamp is written. A canvas stamped in pass 7 counts as laid
        // out when pass 8 runs; one that was disabled or nested during pass 7 holds an older
        // number and is rebuilt.
        const bool wasRoot = c->rootPass_ + 1 == pass;
        c->rootPass_ = pass;
        if (c->renderMode() != RenderMode::WorldSpace) {
            // The scale comes before the fit, which divides the screen by it. With a 1920 x 1080
            // reference, a 3840 x 2160 screen gives scale 2 and a canvas of 1920 x 1080 units.
            if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
                c->SetScaleFactor(scaler->ScaleFactorFor(screen.x, screen.y));
            c->FitToScreen(screen.x, screen.y);
            if (Camera* cam = c->worldCamera();
                cam && cam->orthographic() && c->renderMode() == RenderMode::ScreenSpaceCamera)
                FitUiCamera(*cam, screen);
        }
        RectTransform* rt = c->rectTransform();
        // A rectangle above a world canvas may size it, and nothing marks the canvas when that
        // one changes (a screen canvas is sized by the screen alone).
        const bool sizedFromAbove = c->renderMode() == RenderMode::WorldSpace && rt->parentRect();
        if (!wasRoot || sizedFromAbove || c->gameObject()->layoutDirty())
            LayoutRebuilder::Rebuild(rt);
    }
}

// The orthographic size is half the visible height. On a 1920 x 1080 screen it is 540 with the
// camera at (960, 540), so the lower left corner of the view falls on the origin and one unit
// covers one pixel.
void CanvasSystem::FitUiCamera(Camera& camera, Vector2 screen) {
    Transform& t = camera.transform();
    float z = t.position().z;
    camera.SetRect({0, 0, 1, 1});
    camera.SetOrthographicSize(screen.y * 0.5f);
    t.SetRotation(Quaternion::identity());
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, z});
}

void CanvasSystem::Draw(Renderer& renderer) {
    UpdateLayout();
    UiRenderer::Draw(renderer, *this);
}

}  // namespace engine
