/*
 * Tests the hint that moves a hand from a source to a destination and hands the player's own drag
 * on to the screen's handlers. The fixture opens the popup in its constructor, but the hand stays
 * hidden until Init supplies the hosts, the source, both points, the sizes and an offset for the
 * nearness check. The driver then drags or taps in screen pixels, and the call log of DragHost
 * shows which events arrived, in what order and whether the release was near.
 */
#include "framework/tutorial/TutorialUIDrag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "framework/tutorial/ITutPointerUpHandler.h"
#include "framework/tutorial/TutorialAttentionEffect.h"
#include "framework/tutorial/TutorialCustomMaskBuilder.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "framework/tutorial/TutorialUILineRenderer.h"

namespace ramparion {
namespace {

using engine::PointerEventData;
using engine::Vector2;

// The screen's drag handling, as a hero card that is dragged onto a slot.
class DragHost : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public ITutPointerUpHandler {
  public:
    void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    // Only counted, since the number of moves in a drag depends on the driver and would make the
    // log hard to compare.
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
    void OnPointerUp(PointerEventData&, bool isNearbyDestination) override {
        calls.push_back(isNearbyDestination ? "up near" : "up far");
    }
    std::vector<std::string> calls;
    int drags = 0;
};

// A host that knows only the ordinary release.
class PlainUpHost : public engine::Component, public engine::IPointerUpHandler {
  public:
    void OnPointerUp(PointerEventData&) override { ++ups; }
    int ups = 0;
};

class TutorialUIDragTest : public test::TutorialFixture {
  protected:
    static constexpr Vector2 kSource{200, 200};
    static constexpr Vector2 kDestination{700, 300};

    TutorialUIDragTest() {
        auto* card = UiNodes::Node("HeroCard", screen, {0, 0}, kSource, {100, 100});
        card->gameObject()->AddComponent<engine::Image>();
        source = card->gameObject();
        host = source->AddComponent<DragHost>();
        Layout();
        auto builder = std::make_shared<TutorialCustomMaskBuilder>();
        builder->SetTutorial(4, 5).SetTutorialMaskAddress(TutorialPrefabs::kTutorialUIDrag);
        popup = builder->Show();
        drag = popup->ContentGO()->GetComponent<TutorialUIDrag>();
        driver.StepFrames(1);
    }
    void Init(std::vector<engine::Component*> hosts) {
        // The 120 x 120 pair sizes the destination image. The last pair shifts the centre of the
        // nearness check, and zero leaves it on the destination itself.
        drag->Init(hosts, source, kSource, kDestination, {100, 100}, {120, 120}, {0, 0});
    }

    engine::GameObject* source = nullptr;
    DragHost* host = nullptr;
    PopupUICtrl* popup = nullptr;
    TutorialUIDrag* drag = nullptr;
};

TEST_F(TutorialUIDragTest, ShowsTheWayAndLetsTheScreenSeeThrough) {
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(popup->GojBgOverlay()->activeSelf());
    EXPECT_FALSE(drag->gojHand->activeSelf());
    Init({host});
    EXPECT_TRUE(drag->gojHand->activeSelf());
    auto position = [](engine::GameObject* go) {
        engine::Vector3 p = go->transform().position();
        return Vector2{p.x, p.y};
    };
    EXPECT_EQ(position(drag->gojHold.get()), kSource);
    EXPECT_EQ(position(drag->imgDestination->gameObject()), kDestination);
    EXPECT_EQ(engine::RectTransform::Of(drag->imgDestination->gameObject())->rect().size(),
              (Vector2{120, 120}));
    // The hand sits 30 to the right of the point it shows: 200 + 30 at the source, and 700 + 30 =
    // 730 at the destination further down.
    EXPECT_EQ(position(drag->gojHand.get()), (Vector2{230, 200}));
    EXPECT_EQ(drag->tutorialUILineRenderer->mesh().currentVertCount(), 7);
    // Tilt, run to the destination, tilt back, on real time even while the game is paused.
    app.time().SetTimeScale(0);
    driver.StepSeconds(2.1);
    Vector2 atEnd = position(drag->gojHand.get());
    EXPECT_NEAR(atEnd.x, 730, 0.5f);
    EXPECT_NEAR(atEnd.y, 300, 0.5f);
    // After 3.1 seconds in all the hand is back at the source, at x = 230.
    driver.StepSeconds(1.0);
    Vector2 again = position(drag->gojHand.get());
    EXPECT_NEAR(again.x, 230, 0.5f);
}

TEST_F(TutorialUIDragTest, DragFromTheSourceReachesTheHostWithItsNearness) {
    Init({host});
    // The release misses the destination by 10 each way, a squared distance of 200 and far below
    // the limit of 8000.
    driver.Drag(kSource, kDestination + Vector2{10, -10});
    // The release arrives before the end of the drag, so a host already knows whether it was near
    // when OnEndDrag is called.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"down", "begin", "up near", "end"}));
    EXPECT_GT(host->drags, 0);
    EXPECT_FALSE(drag->IsDrag);
    // The hint stays until the screen ends it; letting go is no attention-seeking touch.
    EXPECT_FLOAT_EQ(drag->imageDimed->alpha(), 0.0f);

    host->calls.clear();
    // Works without another Init. This release is 600 and 200 away from the destination, so the
    // squared distance of 400000 is far.
    driver.Drag(kSource, {100, 500});
    EXPECT_EQ(host->calls, (std::vector<std::string>{"down", "begin", "up far", "end"}));
}

TEST_F(TutorialUIDragTest, NearnessIsASquaredDistanceAroundTheShiftedDestination) {
    // Differs from the Init helper only in the last pair, which moves the check from y = 300 to y
    // = 250 and leaves the destination where it is.
    drag->Init({host}, source, kSource, kDestination, {100, 100}, {120, 120}, {0, -50});
    struct Case {
        Vector2 pointer;
        bool near;
    };
    // The check is centred on (700, 250); 8000 is just under 90 squared.
    const Case cases[] = {
        {{700, 250}, true},
        {{760, 310}, true},   // 60^2 + 60^2 = 7200
        {{770, 320}, false},  // 70^2 + 70^2 = 9800
        {{700, 340}, false},  // 90^2 = 8100, though only 40 from the destination itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(drag->IsNearbyDestination(c.pointer), c.near)
            << c.pointer.x << "," << c.pointer.y;
}

TEST_F(TutorialUIDragTest, TouchesAwayFromTheSourceStayWithTheMask) {
    Init({host});
    // Lies outside the card, which covers 150 to 250 on both axes. The host hears nothing, and the
    // mask dims to draw attention.
    driver.TapAt({800, 100});
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(drag->IsDrag);
    EXPECT_FLOAT_EQ(drag->imageDimed->alpha(), TutorialAttentionEffect::kDimmedAlpha);
}

TEST_F(TutorialUIDragTest, OnlyTheFirstHostThatHandlesTheReleaseGetsIt) {
    auto* plain = source->AddComponent<PlainUpHost>();
    // The order of the hosts decides: plain comes first and takes the release. It handles no other
    // event, so down, begin and end go on to the second host.
    Init({plain, host});
    driver.Drag(kSource, kDestination);
    EXPECT_EQ(plain->ups, 1);
    // The tutorial host still gets the rest of the drag: each event goes to its first taker.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"down", "begin", "end"}));
}

}  // namespace
}  // namespace ramparion
