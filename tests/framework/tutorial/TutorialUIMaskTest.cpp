/*
 * Drives the tutorial popups from the outside: builders open them, simulated taps and frame steps
 * run them, and the tests read positions, alpha, events and clicks. A focus mask cuts a hole over
 * a target button, tracks it, and hands a touch inside the hole to the target before closing.
 * Other masks show a message or a sliding story panel. Builders check their input when shown and
 * throw before a popup exists. Most checks depend on frame order, because start-up, tracking and
 * destruction take effect on a later frame.
 */
#include "framework/tutorial/TutorialUIMask.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/buttons/KlButton.h"
#include "framework/tutorial/TutorialAttentionEffect.h"
#include "framework/tutorial/TutorialCustomMaskBuilder.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "framework/tutorial/TutorialUIMask2.h"
#include "framework/tutorial/TutorialUIMask3.h"

namespace ramparion {
namespace {

using engine::Vector2;
using engine::Vector3;

// Drops z, so that world positions can be compared with screen points given as Vector2.
Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

class TutorialUIMaskTest : public test::TutorialFixture {
  protected:
    // One destroy notification from the builder, kept so that tests can count closings and check
    // which step ended.
    struct Closed {
        int32_t tutorialId;
        int32_t stepId;
    };

    // The player-skill button spotlighted by its step, its popup open and started.
    TutorialUIMask* Spotlight(engine::Button* target) {
        // The ids pick the table row that supplies the message, and tests rely on tutorial 5, step
        // 7. The listener is added before Show, so a closing at any later moment is recorded in
        // closed.
        builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(5, 7).SetButton(target);
        builder->OnTutorialUIMaskDestroy.Add([this](int32_t t, int32_t s, PopupUICtrl*) {
            closed.push_back({t, s});
        });
        // Held as a Ref rather than a raw pointer, so a test can see it turn false once the popup
        // is destroyed.
        popup = engine::Ref<PopupUICtrl>(builder->Show());
        // One frame lets the content start and place its hole; positions are read straight after
        // this.
        driver.StepFrames(1);
        return popup->ContentGO()->GetComponent<TutorialUIMask>();
    }
    static Vector2 PositionOf(engine::GameObject* go) { return Flat(go->transform().position()); }
    static Vector2 SizeOf(engine::GameObject* go) {
        return engine::RectTransform::Of(go)->rect().size();
    }

    std::shared_ptr<TutorialFocusButtonBuilder> builder;
    engine::Ref<PopupUICtrl> popup;
    std::vector<Closed> closed;
};

TEST_F(TutorialUIMaskTest, HoleFollowsAMovingTargetAndPassesTheTouchOn) {
    int clicks = 0;
    engine::Button* target = AddTarget("BtnSkill", {200, 150}, {120, 60}, &clicks);
    Layout();
    TutorialUIMask* mask = Spotlight(target);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->textMessage->text(), "Open the player skills.");
    // The mask shades around the hole itself, so the shell's shade is off.
    EXPECT_FALSE(popup->GojBgOverlay()->activeSelf());
    EXPECT_EQ(PositionOf(mask->gojHold.get()), (Vector2{200, 150}));
    EXPECT_EQ(SizeOf(mask->gojHold.get()), (Vector2{120, 60}));
    EXPECT_EQ(PositionOf(mask->btnClose->gameObject()), (Vector2{200, 150}));
    EXPECT_EQ(SizeOf(mask->btnClose->gameObject()), (Vector2{120, 60}));
    // The hand sits 80 to the right of the hole's centre: 200 + 80 = 280 here, and 600 + 80 = 680
    // after the move.
    EXPECT_EQ(PositionOf(mask->gojHand.get()), (Vector2{280, 150}));

    // The list under the button scrolls: hole, hand and close button come along next frame.
    engine::RectTransform::Of(target->gameObject())->SetAnchoredPosition({600, 300});
    driver.StepFrames(1);
    EXPECT_EQ(PositionOf(mask->gojHold.get()), (Vector2{600, 300}));
    EXPECT_EQ(PositionOf(mask->gojHand.get()), (Vector2{680, 300}));
    EXPECT_EQ(PositionOf(mask->btnClose->gameObject()), (Vector2{600, 300}));

    // Where the button was is now outside the hole: the touch only flashes the mask.
    driver.TapAt({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(closed.empty());
    EXPECT_FLOAT_EQ(mask->imageDimed->alpha(), TutorialAttentionEffect::kDimmedAlpha);
    // The frame starts three times its distance from the far edge, over its width.
    EXPECT_FLOAT_EQ(mask->gojHold->transform().localScale().x, 3 * 600.0f / 120.0f);
    // The background button is switched off while the flash runs and comes back when it ends,
    // which is what keeps a second touch from restarting it.
    EXPECT_FALSE(mask->buttonBg->enabled());
    // Touching again meanwhile neither restarts the flash nor ends the step.
    driver.TapAt({200, 150});
    // A restarted flash would be back at 15; a smaller scale shows that the first one is still
    // shrinking.
    EXPECT_LT(mask->gojHold->transform().localScale().x, 3 * 600.0f / 120.0f);
    EXPECT_TRUE(closed.empty());
    // One second is long enough for the flash to finish, so scale, dimming and background button
    // are all back at rest before the real tap.
    driver.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(mask->gojHold->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(mask->imageDimed->alpha(), 0.0f);
    EXPECT_TRUE(mask->buttonBg->enabled());

    driver.TapAt({600, 300});
    // A touch inside the hole does two things: it runs the target's own click and closes the step,
    // once each.
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].tutorialId, 5);
    EXPECT_EQ(closed[0].stepId, 7);
    // The closing event has already been raised by now, but the popup object is checked a frame
    // later, when its destruction has taken effect.
    driver.StepFrames(1);
    EXPECT_FALSE(popup);
}

// The game's buttons share one click lock; a spotlight opened by a click and touched within that
// lock still runs its target.
TEST_F(TutorialUIMaskTest, SpotlightInsideTheClickLockStillRunsItsTarget) {
    int clicks = 0;
    // Both targets are KlButton, since the lock under test belongs to that class and a plain
    // button would not take part in it.
    auto* target = AddTarget<KlButton>("BtnSkill", {200, 150}, {120, 60}, &clicks);
    AddTarget<KlButton>("BtnOpen", {600, 300});
    Layout();
    // This click takes the lock. Only the single frame inside Spotlight passes before the next
    // tap, so the lock is still held then.
    driver.Tap("Screen/BtnOpen");
    Spotlight(target);
    // Guards the premise: if the lock had run out already, the tap below would succeed without
    // proving anything.
    ASSERT_TRUE(KlButton::IsHandlingClick());
    driver.TapAt({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(TutorialUIMaskTest, InstructionFadesInOnUnscaledTime) {
    engine::Button* target = AddTarget("BtnSkill", {200, 150});
    Layout();
    // Time is stopped before the popup opens, so the whole fade has to run on unscaled time.
    app.time().SetTimeScale(0);
    TutorialUIMask* mask = Spotlight(target);
    auto* group = mask->gojInstruction->GetComponent<engine::CanvasGroup>();
    // One frame has passed since opening, so the fade has barely begun.
    EXPECT_LT(group->alpha(), 0.1f);
    driver.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The hand keeps rocking while the game is paused.
    EXPECT_NE(mask->gojHand->transform().localEulerAngles().z, 0.0f);
}

TEST_F(TutorialUIMaskTest, ContentWithoutAnyTextKeepsTheInstructionEmpty) {
    // The rows are edited in a local and written back before either popup opens. Step 7 feeds the
    // spotlight and step 8 the information panel, so both messages have to be cleared.
    auto rows = tables->TutorialStepSO.Rows();
    for (auto& row : rows)
        if (row.Id == 7 || row.Id == 8) row.Message.clear();
    tables->TutorialStepSO.SetRows(rows);
    engine::Button* target = AddTarget("BtnSkill", {200, 150});
    Layout();

    TutorialUIMask* mask = Spotlight(target);
    // With no message the focus mask hides its instruction panel altogether, while the second mask
    // below stays up with an empty text.
    EXPECT_FALSE(mask->gojInstruction->activeSelf());

    auto info = std::make_shared<TutorialCustomMaskBuilder>();
    info->SetTutorial(5, 8).SetTutorialMaskAddress(TutorialPrefabs::kTutorialUIMask2);
    PopupUICtrl* infoPopup = info->Show();
    auto* panel = infoPopup->ContentGO()->GetComponent<TutorialUIMask2>();
    ASSERT_NE(panel, nullptr);
    // Read without stepping a frame: the ids and the text are already in place when Show returns.
    EXPECT_EQ(panel->TutorialId, 5);
    EXPECT_EQ(panel->StepId, 8);
    EXPECT_EQ(panel->textMessage->text(), "");
}

TEST_F(TutorialUIMaskTest, StoryPanelSlidesInFromTheSpeakersOtherSide) {
    auto info = std::make_shared<TutorialCustomMaskBuilder>();
    info->SetTutorial(5, 8).SetTutorialMaskAddress(TutorialPrefabs::kTutorialUIMask3);
    PopupUICtrl* shown = info->Show();
    auto* story = shown->ContentGO()->GetComponent<TutorialUIMask3>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->textMessage->text(), "Spend skill points to make the whole team stronger.");
    auto* panel = engine::RectTransform::Of(story->gojPanel.get());
    // Read before the first frame, while the panel is still at its resting place; the slide then
    // moves it away and brings it back here.
    const float place = panel->anchoredPosition().x;
    driver.StepFrames(1);
    // After one frame the panel stands at the far end of its slide and is fully transparent. Both
    // values reach their end within the 0.6 seconds stepped below.
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, place + TutorialUIMask3::kSlideDistance);
    EXPECT_FLOAT_EQ(story->canvasGroup->alpha(), 0.0f);
    driver.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, place);
    EXPECT_FLOAT_EQ(story->canvasGroup->alpha(), 1.0f);
}

TEST_F(TutorialUIMaskTest, MaskClosesOnceWhateverTouchesIt) {
    // Created straight from its prefab, without a builder or popup, so the count below comes from
    // the mask's own event alone.
    auto handle = engine::AssetRegistry::Current().InstantiateAsync(
        TutorialPrefabs::kTutorialUIMask2, screen);
    auto* mask = handle.WaitForCompletion()->GetComponent<TutorialUIMask2>();
    int raised = 0;
    mask->OnBtnCloseClickEvent.Add([&raised] { ++raised; });
    driver.StepFrames(1);
    driver.Tap(mask->btnClose->gameObject());
    EXPECT_EQ(raised, 1);
    // The first click disables the close button. The later tap and the direct ForceClose call both
    // leave the count at 1, so closing is idempotent from either side.
    EXPECT_FALSE(mask->btnClose->enabled());
    driver.TapAt({480, 270});
    mask->ForceClose();
    EXPECT_EQ(raised, 1);
}

// A builder setup that Show must reject. The make function configures the builder without showing
// it, so the exception can be pinned on Show; message is the exact text expected.
struct RefusalCase {
    const char* name;
    std::function<std::shared_ptr<BasePopupTutorialBuilder>(engine::Button*)> make;
    const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface because the fixture already derives from the GoogleTest base class;
// TestWithParam would bring in a second one.
class BuilderRefusalTest : public TutorialUIMaskTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BuilderRefusalTest, RefusesBeforeOpeningAnything) {
    engine::Button* target = AddTarget("BtnSkill", {200, 150});
    auto made = GetParam().make(target);
    // Caught by hand rather than with EXPECT_THROW, because the message is compared as well as the
    // type.
    try {
        made->Show();
        FAIL() << "Show did not refuse";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    // The refusal must leave nothing behind: no mask component in the world and no popup
    // registered with the manager.
    EXPECT_TRUE(app.world().FindAll<BaseTutorialUIMask>(true).empty());
    EXPECT_TRUE(PopupManager::Instance().Popups().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BuilderRefusalTest,
    ::testing::Values(RefusalCase{"FocusWithoutIds",
                                  [](engine::Button* b) {
                                      auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                      // One zero id is enough to be refused. Here it is the
                                      // tutorial, in CustomWithoutStep it is the step (5, 0), and
                                      // both give the same fixed message.
                                      builder->SetTutorial(0, 7).SetButton(b);
                                      return builder;
                                  },
                                  "tutorial id = 0 | step id = 0"},
                      RefusalCase{"FocusWithoutButton",
                                  [](engine::Button*) {
                                      auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                      // The ids are valid, so the check gets past them and stops
                                      // at the button that was not set.
                                      builder->SetTutorial(5, 7);
                                      return builder;
                                  },
                                  "button is null"},
                      RefusalCase{"CustomWithoutStep",
                                  [](engine::Button*) {
                                      auto builder = std::make_shared<TutorialCustomMaskBuilder>();
                                      builder->SetTutorial(5, 0).SetTutorialMaskAddress(
                                          TutorialPrefabs::kTutorialUIMask2);
                                      return builder;
                                  },
                                  "tutorial id = 0 | step id = 0"},
                      RefusalCase{"CustomWithoutContent",
                                  [](engine::Button*) {
                                      auto builder = std::make_shared<TutorialCustomMaskBuilder>();
                                      // Valid ids again, but no prefab address, which a custom
                                      // mask needs to know what to show.
                                      builder->SetTutorial(5, 8);
                                      return builder;
                                  },
                                  "tutorialMaskAddress is null or empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialUIMaskTest, InstructionPanelGoesToTheAskedCorner) {
    struct Case {
        BaseTutorialUIMask::InstructionPlace place;
        Vector2 anchor;
        Vector2 position;
    };
    using Place = BaseTutorialUIMask::InstructionPlace;
    // The side picks the anchor and the sign of the x offset: 300 from the left anchor, -300 from
    // the right one. The y offset is 80 above the bottom for both.
    const std::vector<Case> cases = {
        {Place::LeftBot, {0, 0}, {300, 80}},
        {Place::RightBot, {1, 0}, {-300, 80}},
    };
    for (const Case& c : cases) {
        // A new mask for each case, so that a place set by the previous one cannot carry over.
        auto handle = engine::AssetRegistry::Current().InstantiateAsync(
            TutorialPrefabs::kTutorialUIMask, screen);
        auto* mask = handle.WaitForCompletion()->GetComponent<TutorialUIMask>();
        auto* panel = engine::RectTransform::Of(mask->gojInstruction.get());
        mask->SetInstructionSizeNPlace(600, c.place);
        EXPECT_FLOAT_EQ(panel->rect().width, 600);
        // Just the width is asked for; the height stays at 160.
        EXPECT_FLOAT_EQ(panel->rect().height, 160);
        EXPECT_EQ(panel->anchorMin(), c.anchor);
        EXPECT_EQ(panel->anchoredPosition(), c.position);
    }
    // None keeps the place and changes the width only.
    auto handle =
        engine::AssetRegistry::Current().InstantiateAsync(TutorialPrefabs::kTutorialUIMask, screen);
    auto* mask = handle.WaitForCompletion()->GetComponent<TutorialUIMask>();
    auto* panel = engine::RectTransform::Of(mask->gojInstruction.get());
    // Taken before the call, as None is expected to leave exactly this position.
    const Vector2 before = panel->anchoredPosition();
    mask->SetInstructionSizeNPlace(500, Place::None);
    EXPECT_FLOAT_EQ(panel->rect().width, 500);
    EXPECT_EQ(panel->anchoredPosition(), before);
}

}  // namespace
}  // namespace ramparion
