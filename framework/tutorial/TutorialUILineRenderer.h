#pragma once
// The arrow of a drag hint: a shaft from the source to the destination with a head at the
// destination, drawn in canvas units and stopping short of both ends' frames.
#include "engine/core/Math.h"
#include "engine/ui/MeshGraphic.h"

namespace ramparion {

class TutorialUILineRenderer : public engine::MeshGraphic {
  public:
    static constexpr float kQuarterTurn = 1.5707964f;
    static constexpr float kLineWidth = 30.0f;
    static constexpr float kHeadOverhang = 20.0f;
    static constexpr float kHeadLength = 40.0f;
    static constexpr float kEndInset = 1.5f;

    engine::Vector2 sourcePosition;
    engine::Vector2 desPosition;
    float sizeOfSource = 0;
    float sizeOfDes = 0;
    float canvasScaleFactor = 1;
    bool Initialized = false;

    // Screen points and frame sizes of both ends; redraws.
    void Init(engine::Vector2 source, engine::Vector2 des, float sourceSize, float desSize);

  protected:
    void OnPopulateMesh(engine::UiMesh& mesh) override;
};

}  // namespace ramparion
