// The layout pass lays a canvas out again only when something below it changed: every kind of
// change must still reach the screen, and an untouched canvas must cost no pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Counts the layout passes that reach its object.
class PassCounter final : public engine::Component, public engine::ILayoutElement {
  public:
    // Tests compare this only with an earlier reading or with zero, so they do not depend on how
    // many calls one pass makes.
    int passes = 0;
    void CalculateLayoutInputHorizontal() override { ++passes; }
};

// Reports a height over that of its object's other components.
class Tall final : public engine::Component, public engine::ILayoutElement {
  public:
    float preferredHeight() const override { return 60; }
    // The higher priority lets the 60 win over the height of the text when this is added to the
    // label.
    int layoutPriority() const override { return 2; }
};

// Measures every glyph twice as wide as the fixed measurer does.
class WideMeasurer final : public engine::TextMeasurer {
  public:
    Vector2 MeasureLine(std::string_view utf8, float fontSize) const override {
        Vector2 size = fixed_.MeasureLine(utf8, fontSize);
        // Only the width doubles; line height stays the same, so any change seen in the layout
        // comes from wider text.
        return {size.x * 2, size.y};
    }
    float LineHeight(float fontSize) const override { return fixed_.LineHeight(fontSize); }

  private:
    engine::FixedTextMeasurer fixed_;
};

// A column of a label, a hidden panel and a row of two boxes and an icon, sized to its content,
// beside a node stretched over the whole screen; then a second canvas with a pass counter.
struct Scene {
    // The initialisers below run in this order and build on each other: the application first,
    // then the canvas, then each parent before its children. The pointers do not own their
    // objects, and Scene deletes none of them.
    engine::Application app;
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
    GameObject* column = Node("Column", canvas->gameObject());
    engine::VerticalLayoutGroup* group = column->AddComponent<engine::VerticalLayoutGroup>();
    engine::Text* label = Node("Label", column)->AddComponent<engine::Text>();
    GameObject* panel = Node("Panel", column);
    GameObject* row = Node("Row", column);
    GameObject* left = Node("Left", row);
    GameObject* right = Node("Right", row);
    engine::Image* icon = Node("Icon", row)->AddComponent<engine::Image>();
    RectTransform* backdrop = RectTransform::Of(Node("Backdrop", canvas->gameObject()));
    engine::Canvas* other = uitest::MakeCanvas("Other");
    // Sits on its own canvas, so its count should stay still while the first canvas changes.
    PassCounter* counter = Node("Counted", other->gameObject())->AddComponent<PassCounter>();

    // Makes a node of 40 by 30 below the parent, or a root when parent is null. Setting that same
    // size again later serves as a change that changes nothing.
    static GameObject* Node(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent);
        RectTransform::Of(go)->SetSizeDelta({40, 30});
        return go;
    }

    Scene() {
        RectTransform* c = RectTransform::Of(column);
        // Anchored and pivoted at the upper left, the column keeps that corner in place and grows
        // to the right and downwards as its content grows.
        c->SetAnchors({0, 1}, {0, 1});
        c->SetPivot({0, 1});
        group->SetSpacing(4);
        group->SetPadding({5, 5, 5, 5});
        group->SetChildControlSize(true, true);
        group->SetChildForceExpand(false, false);
        column->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        column->GetComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        label->SetText("Wave 1");
        label->SetFontSize(20);
        panel->AddComponent<engine::LayoutElement>()->SetPreferredHeight(50);
        // While hidden, the panel adds neither its height of 50 nor a gap to the column; one of
        // the cases below shows it.
        panel->SetActive(false);
        auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
        h->SetChildControlSize(true, true);
        h->SetSpacing(2);
        for (GameObject* image : {left, right}) {
            auto* element = image->AddComponent<engine::LayoutElement>();
            element->SetPreferredWidth(30);
            element->SetPreferredHeight(20);
        }
        backdrop->Stretch();
        // Lets the groups and fitters settle, so that tests start from a layout that no longer
        // moves by itself.
        Frames(3);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }

    // Where every node of the canvas is and how big, read without syncing anything first.
    struct Placed {
        std::string name;
        Vector3 position;
        engine::Rect rect;
    };
    // Reads the tree as the last frame left it. Bringing the layout up to date here would hide a
    // change that the frames had missed. Parents come before their children, so two snapshots of
    // one tree line up index by index.
    std::vector<Placed> Snapshot() const {
        std::vector<Placed> out;
        // A std::function and not a plain lambda, because it calls itself for the children.
        std::function<void(GameObject*)> walk = [&](GameObject* go) {
            if (auto* rt = go->GetComponent<RectTransform>())
                out.push_back({go->name(), go->transform().position(), rt->rect()});
            for (engine::Transform* t : go->transform().children()) walk(t->gameObject());
        };
        walk(canvas->gameObject());
        return out;
    }
    // The same after passes that lay the whole tree out whatever was marked.
    std::vector<Placed> FullyLaidOut() {
        // Repeated so that sizes which depend on each other come to rest. This alters the scene,
        // so the snapshot to be judged must be taken before the call.
        for (int i = 0; i < 3; ++i) engine::LayoutRebuilder::Rebuild(canvas->rectTransform());
        return Snapshot();
    }
};

void ExpectSame(const std::vector<Scene::Placed>& got, const std::vector<Scene::Placed>& want) {
    // Stops here on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(got[i].name, want[i].name);
        // Compared exactly, without a tolerance: laying out only what was marked has to end at the
        // very same numbers as a full pass.
        EXPECT_EQ(got[i].position, want[i].position);
        EXPECT_EQ(got[i].rect, want[i].rect);
    }
}

// Checks two things for each change: that it shows up in the layout at all, and that ordinary
// frames bring it to the same result as full rebuilds.
TEST(LayoutDirtyTest, EveryKindOfChangeIsLaidOutAsAFullPassWouldLayItOut) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    // Each change must move something. With label and row visible the column has one gap, so
    // raising the spacing from 4 to 12 adds 8 to its height, and showing the panel adds 50 plus a
    // gap of 4.
    const Case cases[] = {
        {"a longer text", [](Scene& t) { t.label->SetText("Wave 100 of 100"); }},
        {"a bigger font", [](Scene& t) { t.label->SetFontSize(30); }},
        {"a hidden panel shown", [](Scene& t) { t.panel->SetActive(true); }},
        {"a row hidden", [](Scene& t) { t.row->SetActive(false); }},
        {"the group's spacing", [](Scene& t) { t.group->SetSpacing(12); }},
        {"the group's padding",
         [](Scene& t) {
             t.group->SetPadding({1, 2, 3, 4});
         }},
        {"a preferred size",
         [](Scene& t) { t.left->GetComponent<engine::LayoutElement>()->SetPreferredWidth(70); }},
        {"a layout element turned off",
         [](Scene& t) { t.left->GetComponent<engine::LayoutElement>()->SetEnabled(false); }},
        {"an image's sprite",
         [](Scene& t) {
             auto sprite = std::make_shared<engine::Sprite>();
             sprite->width = 64;
             sprite->height = 16;
             t.icon->SetSprite(sprite);
         }},
        {"a component added", [](Scene& t) { t.label->gameObject()->AddComponent<Tall>(); }},
        {"a component removed",
         [](Scene& t) { engine::Destroy(t.left->GetComponent<engine::LayoutElement>()); }},
        {"siblings reordered", [](Scene& t) { t.row->transform().SetAsFirstSibling(); }},
        {"a child moved into the column", [](Scene& t) { t.right->SetParent(t.column, false); }},
        {"a child destroyed", [](Scene& t) { engine::Destroy(t.row); }},
        {"a new child",
         [](Scene& t) {
             // Adds 25 plus a gap of 4, so the column's preferred height grows by 29.
             GameObject* extra = Scene::Node("Extra", t.column);
             extra->AddComponent<engine::LayoutElement>()->SetPreferredHeight(25);
         }},
        {"the screen resized",
         [](Scene&) { engine::CanvasSystem::Current().SetScreenSize(1024, 300); }},
        {"a scaler on the canvas",
         [](Scene& t) {
             t.canvas->gameObject()->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(
                 {400, 300});
         }},
        {"the text measurer", [](Scene&) {
             // Handed over as a bare pointer, so it is static in order to outlive this lambda and
             // the frames that measure with it.
             static WideMeasurer wide;
             engine::CanvasSystem::Current().SetTextMeasurer(&wide);
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no change carries over into the next.
        Scene t;
        std::vector<Scene::Placed> before = t.Snapshot();
        c.change(t);
        // Nothing asks for a rebuild here: the change itself has to mark the canvas. The frames
        // also give a deferred Destroy time to take effect.
        t.Frames(3);
        std::vector<Scene::Placed> after = t.Snapshot();
        // A different number of nodes already counts as a move. It also keeps the loop from
        // running, so before is not read past its end.
        bool moved = after.size() != before.size();
        for (size_t i = 0; !moved && i < after.size(); ++i)
            moved = !(after[i].rect == before[i].rect) || after[i].position != before[i].position;
        EXPECT_TRUE(moved) << "the change did not show in the layout";
        ExpectSame(after, t.FullyLaidOut());
    }
}

// Each test gets its own Scene, whose constructor has already run three frames, so the layout is
// at rest when the body starts.
class LayoutDirtyFixture : public ::testing::Test, public Scene {};

TEST_F(LayoutDirtyFixture, AnUntouchedCanvasCostsNoPass) {
    const int settled = counter->passes;
    Frames(5);
    EXPECT_EQ(counter->passes, settled);
    // Changes on another canvas, outside any canvas, or that change nothing leave it alone.
    label->SetText("Wave 2");
    // A root object with no canvas above it, so there is nothing that its layout element could
    // mark.
    GameObject::Create("Monster")->AddComponent<engine::LayoutElement>();
    // The node already has this size, so the call must not mark its canvas.
    RectTransform::Of(counter->gameObject())->SetSizeDelta({40, 30});
    Frames(3);
    EXPECT_EQ(counter->passes, settled);
    // A change below it lays it out, until the pass has nothing more to settle.
    RectTransform::Of(counter->gameObject())->SetSizeDelta({60, 30});
    Frames(3);
    EXPECT_GT(counter->passes, settled);
    // The change may need more than one pass, so the count is read after three frames, and further
    // frames must then add none.
    const int changed = counter->passes;
    Frames(3);
    EXPECT_EQ(counter->passes, changed);
}

TEST_F(LayoutDirtyFixture, ACanvasIsLaidOutWhenItBecomesARootAgain) {
    // Nested: laid out with the canvas it is in.
    GameObject* nested = Node("Nested", column);
    // Still below the first canvas, so it is not a root yet and is laid out as part of that
    // canvas.
    nested->AddComponent<engine::Canvas>();
    Frames(2);
    auto* counted = Node("Counted", nested)->AddComponent<PassCounter>();
    Frames(2);
    const int settled = counted->passes;
    // Without this, a counter that no pass ever reached would make the later comparisons
    // meaningless.
    ASSERT_GT(settled, 0);
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"re-enabled",
         [&] {
             canvas->SetEnabled(false);
             // The frame in between lets the nested canvas stand as a root while the outer one is
             // off. Its passes count towards the rise checked below, as before was read earlier.
             Frames(1);
             canvas->SetEnabled(true);
         }},
        {"its parent canvas gone", [&] { engine::DestroyImmediate(canvas); }},
    };
    // Both cases act on the same scene and carry the count forward. Their order matters: the
    // second one destroys the canvas that the first one turns off and on.
    int before = settled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Frames(1);
        EXPECT_GT(counted->passes, before);
        before = counted->passes;
        Frames(2);
        EXPECT_EQ(counted->passes, before);
    }
}

TEST_F(LayoutDirtyFixture, AWorldCanvasFollowsTheRectangleAboveIt) {
    GameObject* holder = Node("Holder", nullptr);
    // The holder has a rectangle but no canvas, so the change made to it comes from above the
    // world canvas and not from below it.
    GameObject* world = Node("World", holder);
    world->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    RectTransform::Of(world)->Stretch();
    RectTransform* inner = RectTransform::Of(Node("Inner", world));
    // Tied to the upper right corner of the world canvas, so it moves when that corner does.
    inner->SetAnchors({1, 1}, {1, 1});
    Frames(2);
    const Vector3 was = inner->transform().position();
    RectTransform::Of(holder)->SetSizeDelta({200, 30});
    Frames(1);
    // Holder and canvas widen by 160, from 40 to 200, half of it on each side, so the right edge
    // moves by 80. The height stays 30, so y does not change.
    EXPECT_EQ(inner->transform().position(), was + Vector3(80, 0, 0));
}

}  // namespace
