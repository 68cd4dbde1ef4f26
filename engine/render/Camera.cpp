/*
 * Projects world points to screen pixels and back, and works out poses that frame a patch of
 * ground. Enabled cameras enrol in a per-application registry, which main() and allCameras()
 * filter for live ones and put in order. World-to-screen projection reads a cached view, rebuilt
 * when the target size or the transform changes or a setter clears its valid flag; the inverse
 * conversions and rays read the transform and lens afresh. FrameLane() searches by moving the
 * camera to trial poses and projecting points through each.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

namespace {

// A camera counts as gone once it or its object is waiting to be destroyed, even while still
// enabled.
bool IsLive(const Camera* c) {
    return c->isActiveAndEnabled() && !c->IsDestroyPending() &&
           !c->gameObject()->IsDestroyPending();
}

// Enabled cameras of one application, so looking up the main camera (many times a frame, for
// every HP bar) does not walk the whole scene.
struct CameraRegistry {
    explicit CameraRegistry(Application&) {}
    std::vector<Ref<Camera>> cameras;
};

// Null when no application is current; callers then act as if there were no cameras.
CameraRegistry* Registry() {
    return Application::HasCurrent() ? &Application::Current().Service<CameraRegistry>() : nullptr;
}

// Position in the scene's hierarchy: the root's index, then sibling indices down to the object.
std::vector<int> HierarchyKey(const GameObject* go) {
    std::vector<int> key;
    const Transform* t = &go->transform();
    for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
    const auto& roots = go->world().roots();
    key.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), t) - roots.begin()));
    // Collected from the object up, so it is turned round. Compared element by element, keys give
    // depth-first order: a parent {2} sorts before its child {2, 0}, and both before root {3}.
    std::reverse(key.begin(), key.end());
    return key;
}

std::vector<Camera*> LiveCameras() {
    std::vector<Camera*> out;
    CameraRegistry* reg = Registry();
    if (!reg) return out;
    // Entries whose camera no longer exists are removed here; main() only skips them.
    std::erase_if(reg->cameras, [](const Ref<Camera>& c) { return !c; });
    for (const auto& c : reg->cameras)
        if (IsLive(c.get())) out.push_back(c.get());
    if (out.size() > 1) {
        // Each key is built once per camera, not once per comparison, as building one walks up the
        // hierarchy and searches the roots.
        std::vector<std::pair<std::vector<int>, Camera*>> keyed;
        for (Camera* c : out) keyed.emplace_back(HierarchyKey(c->gameObject()), c);
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
    }
    return out;
}

}  // namespace

void Camera::OnEnable() {
    if (CameraRegistry* reg = Registry()) reg->cameras.emplace_back(this);
}

void Camera::OnDisable() {
    if (CameraRegistry* reg = Registry())
        std::erase_if(reg->cameras, [this](const Ref<Camera>& c) { return c.get() == this; });
}

Camera* Camera::main() {
    // Asked for every frame by every widget that follows the battle: the hierarchy order that
    // LiveCameras sorts by only matters between tagged cameras, of which there is usually one.
    CameraRegistry* reg = Registry();
    if (!reg) return nullptr;
    Camera* only = nullptr;
    int tagged = 0;
    for (const auto& r : reg->cameras)
        if (Camera* c = r.get(); c && IsLive(c) && c->gameObject()->CompareTag(kMainCameraTag)) {
            only = c;
            ++tagged;
        }
    // With no tagged camera `only` is still null, and with one there is nothing to order; two or
    // more pay for the sort.
    if (tagged <= 1) return only;
    for (Camera* c : LiveCameras())
        if (c->gameObject()->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = LiveCameras();
    // Stable, so cameras of equal depth keep the hierarchy order from LiveCameras().
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::SetTargetSize(int width, int height) {
    // Negative sizes become 0, which targetWidth() and targetHeight() read as "no fixed size".
    // Each axis falls back on its own.
    targetWidth_ = std::max(width, 0);
    targetHeight_ = std::max(height, 0);
    viewValid_ = false;
}

int Camera::targetWidth() const {
    if (targetWidth_ > 0) return targetWidth_;
    if (Application::HasCurrent())
        return Application::Current().Service<RenderPipeline>().screenWidth();
    return RenderPipeline::kDefaultWidth;
}

int Camera::targetHeight() const {
    if (targetHeight_ > 0) return targetHeight_;
    if (Application::HasCurrent())
        return Application::Current().Service<RenderPipeline>().screenHeight();
    return RenderPipeline::kDefaultHeight;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents() const {
    // Perspective extents are for distance 1 and must be multiplied by depth. At 60 degrees t is
    // about 0.577, so a 2:1 target gives about {1.155, 0.577}.
    if (orthographic_) return {orthographicSize_ * aspect(), orthographicSize_};
    float t = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {t * aspect(), t};
}

Vector2 Camera::ScreenToNdc(Vector2 screen) const {
    Rect r = pixelRect();
    // An empty rect maps to the centre, 0 after the scaling below, instead of dividing by zero.
    float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
    float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
    return {vx * 2 - 1, vy * 2 - 1};
}

Vector2 Camera::NdcToScreen(const Rect& r, float nx, float ny) {
    return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height};
}

const Camera::View& Camera::CurrentView() const {
    const Transform& t = transform();
    const int w = targetWidth(), h = targetHeight();
    // The size is compared on each call because a camera that follows the screen can change size
    // without any setter here clearing viewValid_.
    if (!viewValid_ || w != view_.width || h != view_.height || t.ChangedSince(viewStamp_)) {
        view_.position = t.position();
        view_.right = t.right();
        view_.up = t.up();
        view_.forward = t.forward();
        view_.half = HalfExtents();
        view_.pixels = pixelRect();
        view_.width = w;
        view_.height = h;
        viewStamp_ = Transform::LastChangeStamp();
        viewValid_ = true;
    }
    return view_;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const View& v = CurrentView();
    Vector3 d = world - v.position;
    // Projecting d on the camera's axes gives its camera-space coordinates; cz is the signed
    // depth, negative behind the camera.
    float cx = Vector3::Dot(d, v.right), cy = Vector3::Dot(d, v.up),
          cz = Vector3::Dot(d, v.forward);
    Vector2 half = v.half;
    float nx, ny;
    if (orthographic_) {
        nx = cx / half.x;
        ny = cy / half.y;
    } else {
        // A point on the camera plane has no screen position; keep it finite and far away.
        float z = std::fabs(cz) < 1e-6f ? (cz < 0 ? -1e-6f : 1e-6f) : cz;
        // The extents grow with depth. At 60 degrees a point 10 ahead and 5.77 up gives ny = 5.77
        // / (10 * 0.577) = 1, the top edge.
        nx = cx / (z * half.x);
        ny = cy / (z * half.y);
    }
    Vector2 s = NdcToScreen(v.pixels, nx, ny);
    // Returns the true depth, not the adjusted z. In perspective a negative depth mirrors x and y,
    // so callers must check z before using them.
    return {s.x, s.y, cz};
}

bool Camera::TryWorldToScreen(Vector3 world, Vector2& screen) const {
    Vector3 s = WorldToScreenPoint(world);
    // On false `screen` keeps its old value. The far plane is not tested here.
    if (s.z < near_) return false;
    screen = {s.x, s.y};
    return true;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0,
            s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = transform();
    Vector2 n = ScreenToNdc({screen.x, screen.y});
    Vector2 half = HalfExtents();
    // HalfExtents() is absolute for an orthographic view but per unit of distance in perspective,
    // where the sideways offset has to grow with z.
    float scale = orthographic_ ? 1.0f : screen.z;
    return t.position() + t.right() * (n.x * half.x * scale) + t.up() * (n.y * half.y * scale) +
           t.forward() * screen.z;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Transform& t = transform();
    Vector2 n = ScreenToNdc(screen);
    Vector2 half = HalfExtents();
    if (orthographic_) {
        Vector3 origin = t.position() + t.right() * (n.x * half.x) + t.up() * (n.y * half.y) +
                         t.forward() * near_;
        return Ray(origin, t.forward());
    }
    // The forward part of dir is exactly 1, not its length, so dir * near_ ends on the near plane
    // for every pixel, including those at the edges.
    Vector3 dir = t.right() * (n.x * half.x) + t.up() * (n.y * half.y) + t.forward();
    return Ray(t.position() + dir * near_, dir);
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    Rect r = pixelRect();
    return ScreenPointToRay({r.x + viewport.x * r.width, r.y + viewport.y * r.height});
}

std::optional<Vector3> Camera::ScreenPointToGround(Vector2 screen, float groundY) const {
    return ScreenPointToRay(screen).IntersectGround(groundY);
}

bool Camera::FrameGround(float xMin, float xMax, float zNear, float zFar, float pitchDegrees,
                         float bottomMargin, float topMargin, float groundY) {
    float halfTan = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float pitch = pitchDegrees * Mathf::Deg2Rad;
    // Angle below the horizon of the rays through the bottom and top target rows.
    float yBottom = -1 + 2 * bottomMargin, yTop = 1 - 2 * topMargin;
    // A row at height y lies atan(y * halfTan) above the view's centre line, so that angle is
    // taken off the pitch. Margins adding up to 1 or more make aBottom <= aTop, refused below
    // since no positive finite height would fit.
    float aBottom = pitch - std::atan(yBottom * halfTan);
    float aTop = pitch - std::atan(yTop * halfTan);
    // Both rows must meet the ground: the top one below the horizon, the bottom one not behind
    // the camera's back (it may look past straight down).
    if (aTop <= 1e-3f || aBottom >= Mathf::PI - 1e-3f || aBottom <= aTop || zFar <= zNear)
        return false;
    auto cot = [](float a) { return std::cos(a) / std::sin(a); };
    // A ray at angle a below the horizon lands height * cot(a) ahead, so the two rows' landing
    // points must differ by zFar - zNear. With 60 degrees of view, pitch 45, margins 0.05 and z
    // from 0 to 10, the angles are about 72.5 and 17.5 degrees, the height 3.51 and the camera's z
    // -1.11.
    float height = (zFar - zNear) / (cot(aTop) - cot(aBottom));
    float z = zNear - height * cot(aBottom);
    SetOrthographic(false);
    transform().SetPosition({(xMin + xMax) * 0.5f, groundY + height, z});
    transform().SetRotation(Quaternion::Euler(pitchDegrees, 0, 0));
    return true;
}

std::optional<float> Camera::FrameLane(float xMin, float xMax, float zNear, float zFar,
                                       float bottomMargin, float topMargin, float sideMargin,
                                       float groundY) {
    // The trials below move the camera and switch it to perspective, so its state is kept for the
    // case where nothing fits.
    Vector3 savedPosition = transform().position();
    Quaternion savedRotation = transform().rotation();
    bool savedOrtho = orthographic_;
    Rect r = pixelRect();
    // Applies the pitch for real, because the corners are measured through WorldToScreenPoint().
    // Testing the near edge is enough: the far edge is deeper in the view, so the same width
    // covers fewer pixels there.
    auto fits = [&](float pitch) {
        if (!FrameGround(xMin, xMax, zNear, zFar, pitch, bottomMargin, topMargin, groundY))
            return false;
        Vector3 left = WorldToScreenPoint({xMin, groundY, zNear});
        Vector3 right = WorldToScreenPoint({xMax, groundY, zNear});
        return left.x >= r.x + sideMargin * r.width && right.x <= r.xMax() - sideMargin * r.width;
    };
    // Steeper views fit more width at the near edge: find the shallowest one that fits.
    float hi = 89.9f;
    if (!fits(hi)) {
        transform().SetPosition(savedPosition);
        transform().SetRotation(savedRotation);
        SetOrthographic(savedOrtho);
        return std::nullopt;
    }
    // Bisection: hi is at all times a pitch that fits, while lo is a bound that is not itself
    // tested. Forty halvings shrink the 88.9 degree interval below float precision.
    float lo = 1.0f;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        (fits(mid) ? hi : lo) = mid;
    }
    // The last trial may have been a pitch that did not fit, so the pose for hi is applied again.
    fits(hi);
    return hi;
}

}  // namespace engine
