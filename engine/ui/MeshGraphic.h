#pragma once
// A graphic that builds its own coloured geometry (connector lines, arrows). Subclasses fill the
// mesh in OnPopulateMesh; it is rebuilt when marked dirty or when the rectangle changes.
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class MeshGraphic : public Graphic {
  public:
    const UiMesh& mesh();
    // Builds the mesh now, whatever the dirty flag says.
    void RebuildMesh();
    void Draw(UiDrawContext& ctx) override;

  protected:
    // The default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UiMesh& mesh);

  private:
    UiMesh mesh_;
    Rect builtFor_;
    bool built_ = false;
};

}  // namespace engine
