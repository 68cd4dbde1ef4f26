/*
 * Collects vertices and a list of indices into them, three per triangle. AddVert returns the index
 * that AddTriangle expects, so a vertex can be shared by several triangles.
 */
#pragma once
// Vertices and triangles a custom graphic builds, in the graphic's local units.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct UiVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

class UiMesh {
  public:
    // Both lists are emptied together, since indices left behind would refer to vertices that are
    // gone.
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int AddVert(const UiVertex& v) {
        vertices_.push_back(v);
        return static_cast<int>(vertices_.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Four corners in winding order, as two triangles (0,1,2) and (2,3,0).
    void AddQuad(const UiVertex (&v)[4]) {
        // Read before the vertices are added, so it is the index of the first corner: with 4
        // vertices present, the triangles are (4,5,6) and (6,7,4).
        int start = currentVertCount();
        for (const UiVertex& x : v) vertices_.push_back(x);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
