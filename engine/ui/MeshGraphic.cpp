/*
 * Caches a mesh in the object's local space and draws it as flat-coloured quads. Draw gets the
 * mesh through mesh(), which rebuilds it first if it is out of date, then projects each corner to
 * the screen. The colour is put into the vertices at build time, while tint and fades are applied
 * at each draw.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

const UiMesh& MeshGraphic::mesh() {
    Rect now = rectTransform()->WorldRect();
    // Compares the world rectangle, so moving the object rebuilds the mesh as well as resizing it.
    if (verticesDirty() || !built_ || !(now == builtFor_)) RebuildMesh();
    return mesh_;
}

void MeshGraphic::RebuildMesh() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    builtFor_ = rectTransform()->WorldRect();
    built_ = true;
    ClearVerticesDirty();
}

void MeshGraphic::OnPopulateMesh(UiMesh& mesh) {
    Rect r = rectTransform()->rect();
    Color c = color();
    UiVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                     {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                     {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                     {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
    mesh.AddQuad(q);
}

void MeshGraphic::Draw(UiDrawContext& ctx) {
    const UiMesh& m = mesh();
    const auto& v = m.vertices();
    const auto& idx = m.indices();
    const Transform& t = gameObject()->transform();
    auto screen = [&](int i) {
        return ctx.Project(t.TransformPoint(v[static_cast<size_t>(i)].position));
    };
    Color k = tint();
    k.a *= crossFadeAlpha();
    // The vertices carry the colour; the tint and fades come on top of it.
    auto colourOf = [&](int i) { return ctx.Tint(v[static_cast<size_t>(i)].color * k); };
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        // A triangle naming a vertex that does not exist is skipped; the rest are still drawn.
        if (a < 0 || b < 0 || c < 0 || a >= m.currentVertCount() || b >= m.currentVertCount() ||
            c >= m.currentVertCount())
            continue;
        // Two triangles (a,b,c) (c,d,a) make one quad.
        if (i + 5 < idx.size() && idx[i + 3] == c && idx[i + 5] == a && idx[i + 4] >= 0 &&
            idx[i + 4] < m.currentVertCount()) {
            // Indices 0,1,2,2,3,0 match the test: c is 2, a is 0, and the fourth corner is 3.
            Vector2 q[4] = {screen(a), screen(b), screen(c), screen(idx[i + 4])};
            // The whole quad takes the colour of its first vertex; the other corners' colours are
            // not read.
            ctx.FillQuad(q, colourOf(a));
            // Together with the loop's own step this passes over all six indices.
            i += 3;
            continue;
        }
        // A lone triangle repeats its last corner to fill the four that FillQuad is given.
        Vector2 q[4] = {screen(a), screen(b), screen(c), screen(c)};
        ctx.FillQuad(q, colourOf(a));
    }
}

}  // namespace engine
