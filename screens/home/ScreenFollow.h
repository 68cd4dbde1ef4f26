#pragma once
// Puts widgets of a screen-space canvas over characters of the battlefield: at the main camera's
// screen point of the character, raised by an offset given in reference-canvas units. Made once
// per frame for a canvas, so the camera and the canvas scale are looked up once.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {
class Camera;
}

namespace ramparion {

class ScreenFollow {
  public:
    // For widgets under `canvasChild`'s canvas, with the current main camera.
    explicit ScreenFollow(const engine::GameObject& canvasChild);

    // Moves `widget` over `character`; false (and the widget left alone) without a main camera
    // or when the character is behind it.
    bool PlaceOver(engine::GameObject& widget, const engine::GameObject& character,
                   float offsetY) const;

    // What a placing reads besides the widget and the character: the camera's pose, lens and
    // target, and the canvas scale. Under an equal view, a widget and a character that did not
    // move would be placed where the widget already is.
    struct View {
        const engine::Camera* camera = nullptr;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Rect pixels;
        float fieldOfView = 0, orthographicSize = 0, nearClip = 0, scale = 0;
        bool orthographic = false;
        bool operator==(const View&) const = default;
    };
    View view() const;

  private:
    engine::Camera* camera_ = nullptr;
    float scale_ = 1;
};

}  // namespace ramparion
