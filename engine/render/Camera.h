#pragma once
// A view into the world: the perspective main camera over the battlefield or an orthographic UI
// camera. Converts between world points, screen pixels (y-up) and rays.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera", in hierarchy order.
    static Camera* main();
    // Enabled cameras on active objects, by depth, then hierarchy order.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) {
        orthographic_ = ortho;
        viewValid_ = false;
    }
    // Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) {
        fieldOfView_ = degrees;
        viewValid_ = false;
    }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) {
        orthographicSize_ = size;
        viewValid_ = false;
    }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Object layers (bit n for layer n) this camera draws; all by default. A UI camera usually
    // keeps only the UI layer, so it does not draw the world a second time.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool Sees(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ & (1u << layer)) != 0;
    }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // Normalised part of the screen the camera draws to; (0, 0, 1, 1) is the whole screen.
    Rect rect() const { return viewport_; }
    void SetRect(Rect normalised) {
        viewport_ = normalised;
        viewValid_ = false;
    }
    // Size of the target in pixels. By default the camera follows the screen size of the
    // application's render pipeline; a fixed size suits render textures and tests.
    void SetTargetSize(int width, int height);
    void FollowScreenSize() {
        targetWidth_ = targetHeight_ = 0;
        viewValid_ = false;
    }
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    // x, y in screen pixels (y-up), z the distance in front of the camera along its forward.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The screen point of a world point in front of the near plane; false for points behind.
    bool TryWorldToScreen(Vector3 world, Vector2& screen) const;
    // x, y in 0-1 over the camera's rect, z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Inverse of WorldToScreenPoint: z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane and points away from the camera through the pixel.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
    // Where the ray through the pixel meets the plane y = groundY; none when it looks above it.
    std::optional<Vector3> ScreenPointToGround(Vector2 screen, float groundY = 0.0f) const;

    // Places a perspective camera over the ground rectangle [xMin, xMax] x [zNear, zFar] looking
    // along +z, pitched down by `pitchDegrees`, so that zNear meets the screen `bottomMargin`
    // (a fraction of the height) above the bottom edge and zFar `topMargin` below the top edge.
    // False (camera untouched) when the top edge would look above the horizon.
    bool FrameGround(float xMin, float xMax, float zNear, float zFar, float pitchDegrees,
                     float bottomMargin = 0.05f, float topMargin = 0.05f, float groundY = 0.0f);

    // FrameGround at the shallowest pitch (the most "down the lane" view) at which the width
    // [xMin, xMax] at zNear still fits inside the screen, `sideMargin` (a fraction of the width)
    // from each side; on tall portrait screens this looks down more steeply. Returns the pitch
    // in degrees, or none (camera untouched) when no pitch fits.
    std::optional<float> FrameLane(float xMin, float xMax, float zNear, float zFar,
                                   float bottomMargin = 0.05f, float topMargin = 0.05f,
                                   float sideMargin = 0.02f, float groundY = 0.0f);

  private:
    // What placing a world point on the screen needs of the pose, the lens and the target, kept
    // while none of them changes: HP bars convert hundreds of points a frame.
    struct View {
        Vector3 position, right, up, forward;
        Vector2 half;
        Rect pixels;
        int width = 0, height = 0;
    };
    const View& CurrentView() const;
    Vector2 ScreenToNdc(Vector2 screen) const;
    static Vector2 NdcToScreen(const Rect& pixels, float nx, float ny);
    Vector2 NdcToScreen(float nx, float ny) const { return NdcToScreen(pixelRect(), nx, ny); }
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    Vector2 HalfExtents() const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    Color background_ = Color::FromRgba32(49, 77, 121);
    Rect viewport_{0, 0, 1, 1};
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    mutable View view_;
    mutable uint64_t viewStamp_ = 0;  // the transforms' change stamp it was worked out at
    mutable bool viewValid_ = false;
};

}  // namespace engine
