/*
 * Builds the arrow as a mesh of seven vertices and three triangles. Init stores both ends in
 * screen units and asks for a redraw; OnPopulateMesh turns them into local canvas units, shortens
 * the shaft at both ends and adds the head.
 */
#include "framework/tutorial/TutorialUILineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace ramparion {

void TutorialUILineRenderer::Init(engine::Vector2 source, engine::Vector2 des, float sourceSize,
                                  float desSize) {
    sourcePosition = source;
    desPosition = des;
    sizeOfSource = sourceSize;
    sizeOfDes = desSize;
    // Without a canvas the former factor stays, which is 1 at first.
    if (engine::Canvas* c = canvas()) canvasScaleFactor = c->scaleFactor();
    // Has to be set before the rebuild below, or OnPopulateMesh would leave the mesh empty.
    Initialized = true;
    SetVerticesDirty();
    RebuildMesh();
}

void TutorialUILineRenderer::OnPopulateMesh(engine::UiMesh& mesh) {
    mesh.Clear();
    if (!Initialized) return;
    using engine::Vector2;
    const engine::Vector3 own3 = transform().position();
    const Vector2 own{own3.x, own3.y};
    // Vertices are relative to this node: screen x 600 with the node at 200 and scale factor 2
    // becomes 300 - 100 = 200.
    const Vector2 source = sourcePosition / canvasScaleFactor - own / canvasScaleFactor;
    const Vector2 des = desPosition / canvasScaleFactor - own / canvasScaleFactor;

    // With source (0, 0), destination (300, 0) and both sizes 150, each inset is 100: the shaft
    // runs from 100 to 200 and the tip lies at 240.
    const Vector2 start = source + (des - source).normalized() * (sizeOfSource / kEndInset);
    const Vector2 end = des + (start - des).normalized() * (sizeOfDes / kEndInset);

    const float scaleX = transform().localScale().x;
    // Half the line width, divided by the node's scale so the drawn width stays the same; a zero
    // scale counts as 1.
    const float w = kLineWidth / (scaleX != 0 ? scaleX : 1) * 0.5f;
    const Vector2 back = start - end;
    const float angle = std::atan2(back.y, back.x) + kQuarterTurn;
    const Vector2 side{std::cos(angle) * w, std::sin(angle) * w};
    // Stretches the side vector from w to w + kHeadOverhang: 15 becomes 35 at scale 1.
    const Vector2 wing = side * ((w + kHeadOverhang) / w);
    const Vector2 tip = end + (end - start).normalized() * kHeadLength;

    const engine::Color c = color();
    const Vector2 points[7] = {start + side, start - side, end - side, end + side,
                               end - wing,   end + wing,   tip};
    const Vector2 uvs[7] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 7; ++i) mesh.AddVert({{points[i].x, points[i].y, 0}, c, uvs[i]});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    mesh.AddTriangle(4, 5, 6);
}

}  // namespace ramparion
