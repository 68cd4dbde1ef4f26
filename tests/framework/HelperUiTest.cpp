/*
 * Checks the UI helpers against a small live scene: loading an image with a fade, centring a
 * scroll view on an item, ray casts at the pointer, and locating a world point on a named image.
 * The base fixture holds the application and an overlay canvas, and places nodes by plain corner
 * coordinates so that expected positions can be worked out by hand. The scroll fixture adds a view
 * and a larger content to it, and compares world rectangles after each call. Loading, fading and
 * pointer tests step frames before they read results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Helper.h"

namespace ramparion {
namespace {

using engine::Vector2;

// A canvas with rectangles placed by their lower-left corner.
class HelperUiTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so the application exists before the canvas
    // initialiser creates its object. Swapping the two lines would break that.
    engine::Application app;
    engine::Canvas* canvas = MakeCanvas();

    static engine::Canvas* MakeCanvas() {
        auto* c = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        engine::CanvasSystem::Current().UpdateLayout();
        return c;
    }
    template <class T = engine::RectTransform>
    static T* Node(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                   float h) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* rt = engine::RectTransform::Of(go);
        // With both anchors and the pivot at the lower-left corner, the size delta is the node's
        // real size and the anchored position is its corner's offset from the parent's corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        // A RectTransform has already been obtained above, so the default case returns it and only
        // other component types are added.
        if constexpr (std::is_same_v<T, engine::RectTransform>)
            return rt;
        else
            return go->AddComponent<T>();
    }
    // Registering the sprite under its address is what lets a load by that address find it. The
    // returned pointer allows a test to check that the very same sprite was assigned.
    std::shared_ptr<engine::Sprite> MakeSprite(const std::string& address) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->address = address;
        sprite->width = sprite->height = 4;
        engine::AssetRegistry::Current().RegisterAsset<engine::Sprite>(address, sprite);
        return sprite;
    }
};

TEST_F(HelperUiTest, LoadImageStartsTransparentThenFadesInOnRealTime) {
    auto sprite = MakeSprite("Assets/Textures/GUI/Gold.png");
    auto* image = Node<engine::Image>("Icon", canvas->gameObject(), 0, 0, 10, 10);
    // With the time scale at zero, a fade driven by scaled time would never advance.
    app.time().SetTimeScale(0);
    auto handle = Helper::LoadImage(*image, "Assets/Textures/GUI/Gold.png");
    // Checked before any frame is stepped: the image is made transparent by the call itself, so no
    // blank white box shows while the sprite loads.
    EXPECT_EQ(image->color(), engine::Color(1, 1, 1, 0));
    EXPECT_FALSE(image->sprite());
    app.StepFrames(2);
    EXPECT_EQ(image->sprite().get(), sprite.get());
    // The sprite arrives first and the fade is still under way after two frames; 0.4 seconds later
    // it has finished.
    EXPECT_LT(image->alpha(), 1.0f);
    app.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    handle.Release();
}

TEST_F(HelperUiTest, FailedLoadLeavesTheImageTransparent) {
    auto* image = Node<engine::Image>("Icon", canvas->gameObject(), 0, 0, 10, 10);
    auto handle = Helper::LoadImage(*image, "Nothing/There.asset");
    // Half a second is longer than the fade needs in the successful case, so a fade started in
    // spite of the failure would be visible here.
    app.StepSeconds(0.5);
    EXPECT_FALSE(image->sprite());
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

TEST_F(HelperUiTest, ImageDestroyedBeforeTheLoadEndsIsLeftAlone) {
    MakeSprite("Assets/Textures/GUI/Rock.png");
    auto* image = Node<engine::Image>("Icon", canvas->gameObject(), 0, 0, 10, 10);
    auto handle = Helper::LoadImage(*image, "Assets/Textures/GUI/Rock.png");
    // The image goes away after the load has started but before any frame is stepped, so the
    // completion has to cope with a target that no longer exists. The handle still finishes and is
    // still released by the caller.
    engine::DestroyImmediate(image->gameObject());
    app.StepSeconds(0.5);
    EXPECT_TRUE(handle.IsDone());
    handle.Release();
}

// A 200 x 200 view at (100, 100) over a 1000 x 1000 content anchored at its top-left.
class ScrollCentreTest : public HelperUiTest {
  protected:
    // Each of these three initialisers uses the one before it, so their order matters.
    engine::Image* view = Node<engine::Image>("View", canvas->gameObject(), 100, 100, 200, 200);
    engine::ScrollRect* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeContent();

    engine::RectTransform* MakeContent() {
        auto* c =
            engine::RectTransform::Of(engine::GameObject::Create("Content", view->gameObject()));
        c->SetAnchors({0, 1}, {0, 1});
        c->SetPivot({0, 1});
        c->SetSizeDelta({1000, 1000});
        scroll->SetContent(c);
        return c;
    }
    // World centre of the item minus world centre of the view.
    Vector2 Offset(engine::RectTransform* item) {
        // Half the size added to each corner gives the centres; a difference of zero on an axis
        // means the item is centred on it.
        const auto a = item->WorldRect(), b = view->rectTransform()->WorldRect();
        return {a.x + a.width / 2 - (b.x + b.width / 2), a.y + a.height / 2 - (b.y + b.height / 2)};
    }
};

TEST_F(ScrollCentreTest, CentresAnItemInTheViewport) {
    // An item 50 x 50 whose centre is at (525, 475) of the content (from its lower-left).
    auto* item = Node("Item", content->gameObject(), 500, 450, 50, 50);
    // Centring puts the view's left edge at 525 - 100 = 425 and its lower edge at 475 - 100 = 375
    // of the content. Both lie within the 800 units of travel (1000 - 200), so no clamping
    // interferes.
    Helper::ScrollViewCenterOnItem(*scroll, *item);
    const Vector2 off = Offset(item);
    EXPECT_NEAR(off.x, 0, 0.01f);
    EXPECT_NEAR(off.y, 0, 0.01f);
}

TEST_F(ScrollCentreTest, ClampsAtTheEdgesUnlessUnrestricted) {
    auto* corner = Node("Corner", content->gameObject(), 0, 950, 50, 50);  // top-left corner
    // The item's centre is (25, 975), so centring it would need a left edge at -75 and an upper
    // edge at 1075. Both lie outside the content, and the position stops at 0 and 1.
    Helper::ScrollViewCenterOnItem(*scroll, *corner);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);

    // Without restriction the same request may leave the content's bounds, so the normalised
    // position passes 0 and 1 and the item ends up exactly centred.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    Helper::ScrollViewCenterOnItem(*scroll, *corner);
    EXPECT_LT(scroll->normalizedPosition().x, 0);
    EXPECT_GT(scroll->normalizedPosition().y, 1);
    const Vector2 off = Offset(corner);
    EXPECT_NEAR(off.x, 0, 0.01f);
    EXPECT_NEAR(off.y, 0, 0.01f);
}

TEST_F(ScrollCentreTest, OnlyEnabledAxesMove) {
    scroll->SetVertical(false);
    const float before = scroll->normalizedPosition().y;
    auto* item = Node("Item", content->gameObject(), 500, 450, 50, 50);
    Helper::ScrollViewCenterOnItem(*scroll, *item);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, before);
    EXPECT_NEAR(Offset(item).x, 0, 0.01f);

    // Unlike centring on an item, this sets both axes to the middle even though vertical scrolling
    // is still disabled.
    Helper::ScrollViewCenter(*scroll);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0.5f, 0.5f));
}

TEST_F(HelperUiTest, RayCastAtThePointer) {
    auto* back = Node<engine::Image>("Back", canvas->gameObject(), 0, 0, 100, 100);
    auto* front = Node<engine::Image>("Front", canvas->gameObject(), 20, 20, 30, 30);
    auto& events = engine::EventSystem::Current();
    events.PointerMove({30, 30});
    app.Step();
    // The point (30, 30) lies inside both images, and the one drawn on top comes first in the
    // result.
    const auto hits = Helper::UIRayCastWithCurrentMousePosition();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].name(), "Front");
    EXPECT_TRUE(Helper::CheckUIRayCast(front->gameObject()));
    // An image counts as hit even when another one covers it at that point.
    EXPECT_TRUE(Helper::CheckUIRayCast(back->gameObject()));

    // Now the point is outside the front image, which spans 20 to 50, but still inside the back
    // one, which spans 0 to 100.
    events.PointerMove({80, 80});
    app.Step();
    EXPECT_FALSE(Helper::CheckUIRayCast(front->gameObject()));
    EXPECT_TRUE(Helper::CheckUIRayCast(back->gameObject()));
    EXPECT_FALSE(Helper::CheckUIRayCast(nullptr));
}

TEST_F(HelperUiTest, WordPositionNeedsAMainCameraAndANamedHit) {
    // No camera has been created yet, so this call fails for lack of one, whatever the image name.
    EXPECT_THROW(Helper::GetWordPositionOnUIImage({0, 0, 0}, "Minimap"), std::runtime_error);

    // An orthographic camera 200 pixels square showing 200 world units: the origin is at the
    // screen's centre.
    auto* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->SetTag(engine::Camera::kMainCameraTag);
    cameraGo->transform().SetPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(100);
    camera->SetTargetSize(200, 200);
    // The world origin projects to pixel (100, 100), which lies inside both this image (80 to 120)
    // and the cover (90 to 110). The lookup therefore has to go past the topmost hit to find the
    // requested name.
    Node<engine::Image>("Minimap", canvas->gameObject(), 80, 80, 40, 40);
    Node<engine::Image>("Cover", canvas->gameObject(), 90, 90, 20, 20);  // topmost, other name
    app.Step();

    const engine::Vector3 hit = Helper::GetWordPositionOnUIImage({0, 0, 0}, "Minimap");
    EXPECT_NEAR(hit.x, 100, 0.5f);
    EXPECT_NEAR(hit.y, 100, 0.5f);
    try {
        // The same point does hit images, but none with this name, and that is an error rather
        // than a default position.
        Helper::GetWordPositionOnUIImage({0, 0, 0}, "Elsewhere");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot get word position");
    }
}

}  // namespace
}  // namespace ramparion
