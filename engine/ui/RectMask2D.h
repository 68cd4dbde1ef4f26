#pragma once
// Clips the drawing and the ray casts of everything below it to its own rectangle (scroll views).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine {

class RectMask2D final : public Component {
  public:
    void Awake() override;
    // The intersection of every enabled mask above `go` (excluding `go`'s own unless asked).
    static std::optional<Rect> ClipFor(const GameObject* go, bool includeSelf = true);
};

}  // namespace engine
