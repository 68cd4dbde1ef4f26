/*
 * Builds small canvas scenes, draws them through the current CanvasSystem into a
 * RecordingRenderer, and checks the order, kind, rectangle, colour and corners of the recorded
 * calls. The scene builders place a node by its lower-left corner, so most expected numbers can be
 * added up by hand from the parents' positions. A test arranges its scene first and then calls
 * Draw, because the record describes just the latest draw.
 */
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingRenderer.h"
#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::Color;
using engine::Rect;

class UiRendererTest : public ::testing::Test {
  protected:
    engine::Application app;
    uitest::RecordingRenderer out;

    // Clearing first makes the call counts and indexes such as calls[0] refer to this draw alone,
    // even when a test draws several times.
    void Draw() {
        out.calls.clear();
        engine::CanvasSystem::Current().Draw(out);
    }
    // Keeps just the calls of kind "sprite"; a sprite cut by a mask is recorded as "spritequad"
    // and would be missing from this list.
    std::vector<std::string> SpriteOrder() const {
        std::vector<std::string> names;
        for (auto& c : out.calls)
            if (c.kind == "sprite") names.push_back(c.text);
        return names;
    }
    static engine::SpritePtr Named(const std::string& name) {
        auto s = std::make_shared<engine::Sprite>();
        // The address comes back as the text of the recorded call, which is how SpriteOrder tells
        // images apart.
        s->address = name;
        s->width = s->height = 8;
        return s;
    }
    engine::Image* SpriteImage(engine::Component* parent, const std::string& name) {
        auto* img = uitest::MakeNode<engine::Image>(name, parent, 0, 0, 100, 100);
        img->SetSprite(Named(name));
        return img;
    }
};

TEST_F(UiRendererTest, CanvasesDrawBottomFirstAndChildrenAfterParents) {
    // The overlay has the lowest order, -10, yet must come last: overlay canvases draw after
    // camera canvases, and the order decides between the two camera ones, 1 before 7. Creation
    // order differs from the expected order, so it cannot pass by accident.
    auto* overlay = uitest::MakeCanvas("Overlay", engine::RenderMode::ScreenSpaceOverlay, -10);
    auto* cameraHigh = uitest::MakeCanvas("CamHigh", engine::RenderMode::ScreenSpaceCamera, 7);
    auto* cameraLow = uitest::MakeCanvas("CamLow", engine::RenderMode::ScreenSpaceCamera, 1);
    auto* panel = SpriteImage(cameraLow, "panel");
    SpriteImage(panel, "panel.child");
    SpriteImage(cameraLow, "panel.sibling");
    SpriteImage(cameraHigh, "high");
    SpriteImage(overlay, "overlay");
    Draw();
    EXPECT_EQ(SpriteOrder(), (std::vector<std::string>{"panel", "panel.child", "panel.sibling",
                                                       "high", "overlay"}));
}

TEST_F(UiRendererTest, GroupsMultiplyAlphaAndHiddenThingsDrawNothing) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* outer = uitest::MakeNode("Outer", canvas, 0, 0, 500, 500);
    outer->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = uitest::MakeNode("Inner", outer, 0, 0, 500, 500);
    inner->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* img = uitest::MakeNode<engine::Image>("Img", inner, 10, 20, 30, 40);
    img->SetColor({1, 0, 0, 0.8f});
    auto* off = uitest::MakeNode<engine::Image>("Off", inner, 0, 0, 10, 10);
    off->gameObject()->SetActive(false);
    auto* disabled = uitest::MakeNode<engine::Image>("Disabled", inner, 0, 0, 10, 10);
    disabled->SetEnabled(false);
    Draw();
    // The one call comes from Img: an inactive object and a disabled component each leave no call
    // at all.
    ASSERT_EQ(out.calls.size(), 1u);
    EXPECT_EQ(out.calls[0].rect, (Rect{10, 20, 30, 40}));
    // Both groups and the image's own alpha multiply: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_NEAR(out.calls[0].color.a, 0.2f, 1e-6f);

    // A group that ignores its parents starts again from its own alpha.
    inner->gameObject()->GetComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
    Draw();
    // The outer 0.5 drops out, which leaves 0.5 x 0.8 = 0.4.
    EXPECT_NEAR(out.calls[0].color.a, 0.4f, 1e-6f);
}

TEST_F(UiRendererTest, UiBuiltWhileInactiveDrawsOnceShown) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* panel = engine::GameObject::Create("Panel", canvas->gameObject());
    panel->SetActive(false);
    auto* img = engine::GameObject::Create("Img", panel)->AddComponent<engine::Image>();
    img->rectTransform()->SetSizeDelta({30, 30});
    Draw();
    EXPECT_TRUE(out.calls.empty());
    panel->SetActive(true);
    Draw();
    ASSERT_EQ(out.calls.size(), 1u);
    // Built without MakeNode, the image keeps its default anchors and sits in the middle of the
    // 1920 x 1080 canvas: 960 - 15 = 945 and 540 - 15 = 525.
    EXPECT_EQ(out.calls[0].rect, (Rect{945, 525, 30, 30}));
}

TEST_F(UiRendererTest, HiddenOrDisabledCanvasesDrawNothingUntilBack) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    SpriteImage(canvas, "icon");
    canvas->gameObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(out.calls.empty());
    canvas->gameObject()->SetActive(true);
    // The object is active again by now, so just the disabled component can keep the canvas from
    // drawing.
    canvas->SetEnabled(false);
    Draw();
    EXPECT_TRUE(out.calls.empty());
    canvas->SetEnabled(true);
    Draw();
    EXPECT_EQ(SpriteOrder(), (std::vector<std::string>{"icon"}));
    // No frame is stepped before the next Draw, so the canvas has to be gone at once.
    engine::DestroyImmediate(canvas->gameObject());
    Draw();
    EXPECT_TRUE(out.calls.empty());
}

TEST_F(UiRendererTest, FilledColourImagesCropFromTheLeft) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* bar = uitest::MakeNode<engine::Image>("Bar", canvas, 100, 0, 200, 10);
    bar->SetFillAmount(0.25f);
    auto* icon = SpriteImage(canvas, "icon");
    icon->SetFillAmount(0.5f);
    Draw();
    ASSERT_EQ(out.calls.size(), 2u);
    // A plain coloured image is cropped by its geometry, 200 x 0.25 = 50 wide from the same left
    // edge. An image with a sprite passes its fill fraction on to the renderer instead.
    EXPECT_EQ(out.calls[0].rect, (Rect{100, 0, 50, 10}));
    EXPECT_FLOAT_EQ(out.calls[1].fill, 0.5f);
}

TEST_F(UiRendererTest, MasksCutRectanglesAndDropWhatLiesOutside) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* view = uitest::MakeNode("View", canvas, 100, 100, 100, 100);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    uitest::MakeNode<engine::Image>("Half", view, 50, 50, 100, 100);
    uitest::MakeNode<engine::Image>("Outside", view, 300, 0, 10, 10);
    auto* icon = SpriteImage(view, "icon");  // 100 x 100 at (100, 100)
    icon->rectTransform()->SetAnchoredPosition({-50, 0});
    Draw();
    ASSERT_EQ(out.calls.size(), 2u);
    // Half spans 150 to 250 on both axes and the view ends at 200, which leaves 50 x 50. Outside
    // starts at x = 400, so it gives no call.
    EXPECT_EQ(out.calls[0].rect, (Rect{150, 150, 50, 50}));
    // Only the right half of the icon shows, with the right half of its image.
    EXPECT_EQ(out.calls[1].kind, "spritequad");
    EXPECT_EQ(out.calls[1].corners[0], (engine::Vector2{100, 100}));
    EXPECT_EQ(out.calls[1].corners[2], (engine::Vector2{150, 200}));
    EXPECT_EQ(out.calls[1].uvMin, (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(out.calls[1].uvMax, (engine::Vector2{1, 1}));
}

// Two quads and a lone triangle, in local units.
class Shapes : public engine::MeshGraphic {
  public:
    // Counts the runs of OnPopulateMesh, which tells a reused mesh from a rebuilt one.
    int builds = 0;

  protected:
    void OnPopulateMesh(engine::UiMesh& m) override {
        ++builds;
        engine::UiVertex q[4] = {{{0, 0, 0}, Color::red()},
                                 {{0, 10, 0}, Color::red()},
                                 {{10, 10, 0}, Color::red()},
                                 {{10, 0, 0}, Color::red()}};
        m.AddQuad(q);
        int a = m.AddVert({{20, 0, 0}, Color::green()});
        int b = m.AddVert({{30, 0, 0}, Color::green()});
        int c = m.AddVert({{25, 5, 0}, Color::green()});
        m.AddTriangle(a, b, c);
    }
};

TEST_F(UiRendererTest, CustomMeshDrawsItsQuadsAndTrianglesInScreenSpace) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* holder = uitest::MakeNode("Holder", canvas, 100, 200, 50, 50);
    holder->transform().SetLocalScale({2, 2, 1});
    auto* shapes = holder->gameObject()->AddComponent<Shapes>();
    shapes->SetTint({1, 1, 1, 0.5f});
    Draw();
    ASSERT_EQ(out.calls.size(), 2u);
    EXPECT_EQ(out.calls[0].kind, "quad");
    // The holder's pivot is its lower-left corner, so scaling keeps (100, 200) fixed and the local
    // corner (10, 10) lands at (100 + 2 x 10, 200 + 2 x 10).
    EXPECT_EQ(out.calls[0].corners[2], (engine::Vector2{120, 220}));
    EXPECT_EQ(out.calls[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(out.calls[1].corners[2], (engine::Vector2{150, 210}));
    // A lone triangle is sent as a quad whose last corner repeats the third.
    EXPECT_EQ(out.calls[1].corners[3], out.calls[1].corners[2]);

    Draw();
    EXPECT_EQ(shapes->builds, 1) << "an unchanged mesh is not rebuilt";
    shapes->SetVerticesDirty();
    Draw();
    EXPECT_EQ(shapes->builds, 2);
}

}  // namespace
