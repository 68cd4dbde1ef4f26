#pragma once
// A polyline in world or local space with a width and colour running from start to end, and a
// material whose main texture scale and offset the game animates (beams scroll their pattern).
// Simulation only keeps the numbers; Draw hands the segments to the renderer.
#include <vector>

#include "engine/anim/WorldToScreen.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;

enum class LineTextureMode { Stretch, Tile };

struct LineMaterial {
    SpritePtr mainTexture;
    Color color = Color::white();
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
};

class LineRenderer : public Component {
  public:
    size_t positionCount() const { return positions_.size(); }
    void SetPositionCount(size_t count) { positions_.resize(count); }
    void SetPosition(size_t index, Vector3 p);
    Vector3 GetPosition(size_t index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Local positions are taken through this object's transform.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    std::vector<Vector3> WorldPositions() const;
    // Total world length of the polyline.
    float Length() const;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    LineTextureMode textureMode = LineTextureMode::Stretch;
    LineMaterial& material() { return material_; }
    const LineMaterial& material() const { return material_; }

    // Width and colour at a fraction 0-1 of the length.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    // Textured lines draw the texture's repeats as alternating bands, so scale and offset show.
    void Draw(Renderer& renderer, const WorldToScreen& project) const;

  private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    LineMaterial material_;
};

}  // namespace engine
