// The aiming indicators: their scaling types, one shown at a time, and the pointer's point on
// the ground through the main camera.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/indicators/PointIndicator.h"
#include "engine/indicators/SpellIndicatorManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::SpellIndicator;
using engine::Vector2;
using engine::Vector3;
using ST = SpellIndicator::ScalingType;

// Its scaling type can be switched from outside, so one object serves all the cases.
class Band : public SpellIndicator {
  public:
    ST type = ST::LengthOnly;
    ST Scaling() const override { return type; }
};

class SpellIndicatorTest : public ::testing::Test {
  protected:
    SpellIndicatorTest() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform().SetPosition({12.4f, 10, 20});
        // The camera stands 10 above the ground at z 20 and looks down at 45 degrees, so the
        // middle of its view meets the ground 10 further on, at z 30. The test points lie around
        // there.
        go->transform().SetRotation(engine::Quaternion::Euler(45, 0, 0));
        camera = go->AddComponent<engine::Camera>();
        // A fixed size makes the screen points independent of a real window.
        camera->SetTargetSize(1920, 1080);

        engine::GameObject* root = engine::GameObject::Create("Indicators");
        band = engine::GameObject::Create("Band", root)->AddComponent<Band>();
        point = engine::GameObject::Create("Point", root)->AddComponent<engine::PointIndicator>();
        manager = root->AddComponent<engine::SpellIndicatorManager>();
        // Both start hidden, so an indicator found active later was shown by the manager.
        band->gameObject()->SetActive(false);
        point->gameObject()->SetActive(false);
    }
    // The pointer over a ground point, through the input phase.
    void PointAt(Vector3 ground) {
        // Goes the opposite way to the indicator: ground to pixels here, pixels back to ground
        // there. The expected position is therefore the argument itself.
        Vector3 s = camera->WorldToScreenPoint(ground);
        engine::EventSystem::Current().PointerMove({s.x, s.y});
        app.Step();
    }

    // Built before the constructor's body runs, so the application exists when the scene is
    // created there.
    engine::Application app;
    engine::Camera* camera = nullptr;
    Band* band = nullptr;
    engine::PointIndicator* point = nullptr;
    engine::SpellIndicatorManager* manager = nullptr;
};

TEST_F(SpellIndicatorTest, EachScalingTypeSizesItsOwnAxes) {
    // With Scale 6 and Width 2, None changes nothing, LengthAndHeight puts 6 on x and z and
    // ignores the width, and LengthOnly puts 6 on z and the width on x. The y axis stays 1
    // throughout.
    struct Case {
        ST type;
        Vector3 want;
    } cases[] = {
        {ST::None, {1, 1, 1}},
        {ST::LengthAndHeight, {6, 1, 6}},
        {ST::LengthOnly, {2, 1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A scaling type leaves some axes alone, so without this reset they would keep the sizes
        // of the case before.
        band->transform().SetLocalScale({1, 1, 1});
        band->type = c.type;
        band->Scale = 6;
        band->ApplyScale();
        band->Width = 2;
        band->ApplyWidth();
        EXPECT_TRUE(Vector3::Approximately(band->transform().localScale(), c.want, 1e-6f));
    }
}

TEST_F(SpellIndicatorTest, TheManagerFindsByNameAndShowsOneAtATime) {
    EXPECT_EQ(manager->GetSpellIndicator("Band"), band);
    EXPECT_EQ(manager->GetSpellIndicator("Point"), point);
    // An unknown name gives null, not an error.
    EXPECT_EQ(manager->GetSpellIndicator("Cone"), nullptr);
    EXPECT_EQ(band->Manager.get(), manager);

    manager->SelectSpellIndicator(band);
    EXPECT_TRUE(band->gameObject()->activeSelf());
    // Selecting the second indicator hides the first without a call to CancelSpellIndicator.
    manager->SelectSpellIndicator(point);
    EXPECT_FALSE(band->gameObject()->activeSelf());
    EXPECT_TRUE(point->gameObject()->activeSelf());
    EXPECT_EQ(manager->CurrentSpellIndicator(), point);
    manager->CancelSpellIndicator();
    EXPECT_FALSE(point->gameObject()->activeSelf());
    EXPECT_EQ(manager->CurrentSpellIndicator(), nullptr);
}

TEST_F(SpellIndicatorTest, APointFollowsThePointerOnTheGroundAndKeepsItAboveTheHorizon) {
    // The pointer is placed before the indicator is selected, and no step follows the selection.
    // The position must therefore be right as soon as the indicator is shown, not one frame later.
    PointAt({11, 0, 30});
    manager->SelectSpellIndicator(point);
    EXPECT_TRUE(Vector3::Approximately(point->transform().position(), {11, 0, 30}, 1e-3f))
        << "shown where the pointer is";
    PointAt({14, 0, 38});
    EXPECT_TRUE(Vector3::Approximately(point->transform().position(), {14, 0, 38}, 1e-3f));
    // The top of the screen looks above the horizon: the last ground point stays.
    engine::EventSystem::Current().PointerMove({960, 1079});
    // With 5 degrees of downward tilt, the ray through a pixel near the top edge rises and does
    // not meet the ground. There is no new point to move to, so the indicator keeps the old one.
    camera->transform().SetRotation(engine::Quaternion::Euler(5, 0, 0));
    app.Step();
    EXPECT_TRUE(Vector3::Approximately(point->transform().position(), {14, 0, 38}, 1e-3f));
}

}  // namespace
